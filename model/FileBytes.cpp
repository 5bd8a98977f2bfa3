#include "model/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace talvikko {
namespace {

// An open file descriptor, closed when it goes out of scope; Close reports the result,
// which for a written file is the last chance to learn of a failed write.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// keepMode: the permissions the file is to have, whatever the process's file mode mask says.
bool WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, bool sync,
                  std::optional<mode_t> keepMode = std::nullopt) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return false;
  if (keepMode && ::fchmod(file.get(), *keepMode) != 0) return false;
  const bool written = WriteAll(file.get(), bytes) && (!sync || ::fsync(file.get()) == 0);
  return file.Close() && written;
}

// A file reached through a symbolic link is replaced where the link points, so the link stays.
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

bool WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  return WriteNewFile(path, bytes, false);
}

bool ReplaceFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                      void (*beforeRename)(const std::filesystem::path& path)) {
  const std::filesystem::path target = LinkTarget(path);
  // The new file takes the permissions of the one it replaces.
  std::optional<mode_t> mode;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) mode = info.st_mode & 07777;
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  bool ok = WriteNewFile(temporary, bytes, true, mode);
  if (ok && beforeRename) beforeRename(target);
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace talvikko
