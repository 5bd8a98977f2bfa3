#include "gedcom/GedcomFile.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <memory>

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
  std::size_t keep = text.bytes.size();
  while (keep > 0 && text.bytes[keep - 1] != '\n' && text.bytes[keep - 1] != '\r') --keep;
  text.bytes.resize(keep);
  return text;
}

std::optional<GedcomText> ReadGedcomFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  struct stat info {};
  if (!file || ::fstat(::fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return ReadGedcomText([&](std::span<uint8_t> buffer) -> ssize_t {
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (n == 0 && std::ferror(file.get())) return -1;
    return static_cast<ssize_t>(n);
  });
}

WriteOutcome WriteGedcomFile(const std::filesystem::path& path, std::string_view bytes) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return WriteOutcome::kCannotCreate;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const bool closed = std::fclose(file.release()) == 0;
  return written && closed ? WriteOutcome::kWritten : WriteOutcome::kIncomplete;
}

}  // namespace talvikko
