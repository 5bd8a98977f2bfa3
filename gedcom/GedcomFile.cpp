/*
 * Reads a file in chunks through a callback, so the loop and the cut after an error work on any
 * source, and writes a finished byte string in one go.
 */
#include "gedcom/GedcomFile.h"

#include <array>
#include <cstdio>
#include <memory>

#include "model/FileBytes.h"

namespace talvikko {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

GedcomText ReadGedcomText(const std::function<ssize_t(std::span<uint8_t>)>& read) {
  GedcomText text;
  std::array<uint8_t, 65536> buffer;
  for (;;) {
    const ssize_t n = read(buffer);
    if (n == 0) return text;
    if (n < 0) break;
    text.bytes.insert(text.bytes.end(), buffer.begin(), buffer.begin() + n);
  }
  text.readToEnd = false;
  // Cuts back to just after the last line break: "0 HEAD\n1 SO" keeps its first 7 bytes, and bytes
  // without a break are all dropped.
  std::size_t keep = text.bytes.size();
  while (keep > 0 && text.bytes[keep - 1] != '\n' && text.bytes[keep - 1] != '\r') --keep;
  text.bytes.resize(keep);
  return text;
}

std::optional<GedcomText> ReadGedcomFile(const std::filesystem::path& path) {
  const std::optional<FileDescriptor> file = OpenForReading(path);
  if (!file) return std::nullopt;
  return ReadGedcomText([&](std::span<uint8_t> buffer) { return ReadSome(*file, buffer); });
}

WriteOutcome WriteGedcomFile(const std::filesystem::path& path, std::string_view bytes) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return WriteOutcome::kCannotCreate;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Buffered bytes may leave the program only at the close, so its result counts too; release()
  // keeps the deleter from closing the file a second time.
  const bool closed = std::fclose(file.release()) == 0;
  return written && closed ? WriteOutcome::kWritten : WriteOutcome::kIncomplete;
}

}  // namespace talvikko
