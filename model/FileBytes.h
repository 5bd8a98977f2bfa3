#pragma once
// The one file layer of the program: the database, the profile and GEDCOM files are read
// through it, and the database and the profile are written through it.
//
// Reading opens only regular files, and without waiting: a FIFO, a device or a folder is
// refused at once as a file that cannot be opened. Writing never leaves a half-written or
// missing file: the bytes go into a new temporary file beside the old one (created exclusively,
// never through a planted link), synced to the disk, which then takes the file's name.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace talvikko {

// An open file, closed when it goes out of scope. Close reports the result, which for a
// written file is the last chance to learn of a failed write.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  bool Close();

 private:
  int fd_;
};

// The regular file, open for reading; none when it cannot be opened or is something else.
std::optional<FileDescriptor> OpenForReading(const std::filesystem::path& path);
// Fills the buffer from the file: the bytes given, 0 at the end, -1 on a read error.
ssize_t ReadSome(const FileDescriptor& file, std::span<uint8_t> buffer);

// The contents of a regular file, or none when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// The name of the backup file that the old contents of a file take.
using BackupNaming = std::string (*)(std::string_view fileName);
// Takes the next block of a file's contents; false once it could not be written.
using BlockSink = std::function<bool(std::span<const uint8_t> block)>;
// Hands a file's contents to the sink block by block; false when any block was refused.
using FileContents = std::function<bool(const BlockSink& put)>;

// Makes the contents the file's through a temporary file. With a backup naming, the old file
// is kept under its backup name (replacing an older backup) once the new one is in place. Any
// failing step leaves the file and its backup as they were and removes what was written. A
// path that is a symbolic link is replaced where the link points (the backup stands beside the
// real file), and the new file keeps the permissions of the old one. False on any failure.
bool ReplaceFile(const std::filesystem::path& path, const FileContents& contents, BackupNaming backup = nullptr);
// The same for contents that are at hand as one piece.
bool ReplaceFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                      BackupNaming backup = nullptr);

// A file that would grow past the process's file size limit fails its write with an error
// instead of ending the program; the start-up calls this once.
void IgnoreFileSizeSignal();

}  // namespace talvikko
