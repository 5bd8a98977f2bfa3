#include "model/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <random>

#include "model/FileCalls.h"

namespace talvikko {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = Calls().Write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// Written, on the disk and closed without an error.
bool WriteSynced(FileDescriptor& file, std::span<const uint8_t> bytes) {
  return WriteAll(file.get(), bytes) && Calls().Fsync(file.get()) == 0 && file.Close();
}

// Creates a new file that nobody else has, as mkstemp does: "<folder>/.<name>.<random>",
// created exclusively and never through a symbolic link. The mode is that of a new file
// under the process's file mode mask.
FileDescriptor CreateTemporary(const fs::path& target, std::string& name) {
  static std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(8, ' ');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    name = (target.parent_path() / ("." + target.filename().string() + "." + suffix)).string();
    const int fd = Calls().Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return FileDescriptor(fd);
  }
  return FileDescriptor(-1);
}

// A file this save made, removed again unless it was kept (renamed into place).
class MadeFile {
 public:
  explicit MadeFile(std::string name) : name_(std::move(name)) {}
  MadeFile(const MadeFile&) = delete;
  MadeFile& operator=(const MadeFile&) = delete;
  ~MadeFile() {
    if (!kept_) Calls().Unlink(name_.c_str());
  }
  const char* name() const { return name_.c_str(); }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  bool kept_ = false;
};

// Whether a failed link only means that the file system has no hard links.
bool NoHardLinks(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS;
}

// The old file also under `name`: a second link to it, or a copy where the file system has no
// links. False, with nothing made, when neither can be had.
bool KeepOldFile(const fs::path& target, const std::string& name, mode_t mode) {
  if (Calls().Link(target.c_str(), name.c_str()) == 0) return true;
  if (!NoHardLinks(errno)) return false;
  const std::optional<std::vector<uint8_t>> old = ReadFileBytes(target);
  if (!old) return false;
  FileDescriptor copy(Calls().Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!copy.valid()) return false;
  if (WriteSynced(copy, *old)) return true;
  Calls().Unlink(name.c_str());
  return false;
}

// A file reached through a symbolic link is replaced where the link points, so the link stays.
fs::path LinkTarget(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  const fs::path target = fs::weakly_canonical(path, error);
  return error ? path : target;
}


}  // namespace

bool FileDescriptor::Close() {
  if (fd_ < 0) return true;
  const bool ok = Calls().Close(fd_) == 0;
  fd_ = -1;
  return ok;
}

std::optional<FileDescriptor> OpenForReading(const fs::path& path) {
  // Opening without waiting: a FIFO would otherwise block until someone writes to it.
  FileDescriptor file(Calls().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

ssize_t ReadSome(const FileDescriptor& file, std::span<uint8_t> buffer) {
  for (;;) {
    const ssize_t n = Calls().Read(file.get(), buffer.data(), buffer.size());
    if (n >= 0) return n;
    if (errno != EINTR) return -1;
  }
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path) {
  std::optional<FileDescriptor> file = OpenForReading(path);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 65536> buffer;
  for (;;) {
    const ssize_t n = ReadSome(*file, buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + n);
  }
  // A file system that reports an error as late as this is not trusted with what it gave.
  if (!file->Close()) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& path, const FileContents& contents, BackupNaming backup) {
  const fs::path target = LinkTarget(path);
  struct stat old {};
  const bool oldExists = ::stat(target.c_str(), &old) == 0;

  std::string temporaryName;
  FileDescriptor file = CreateTemporary(target, temporaryName);
  if (!file.valid()) return false;
  MadeFile temporary(temporaryName);
  // The new file takes the permissions of the one it replaces, where the file system keeps
  // permissions at all (some refuse the change; the save goes on without it).
  if (oldExists) ::fchmod(file.get(), old.st_mode & 07777);
  const bool written = contents([&](std::span<const uint8_t> block) { return WriteAll(file.get(), block); });
  if (!written || Calls().Fsync(file.get()) != 0 || !file.Close()) return false;

  // With a backup, the old file is kept under a second name until the new one is in place.
  const bool withBackup = backup != nullptr && oldExists;
  const std::string oldName = temporaryName + ".old";
  if (withBackup && !KeepOldFile(target, oldName, old.st_mode & 07777)) return false;
  std::optional<MadeFile> oldCopy;
  if (withBackup) oldCopy.emplace(oldName);

  if (Calls().Rename(temporary.name(), target.c_str()) != 0) return false;
  temporary.Keep();
  if (withBackup && Calls().Rename(oldCopy->name(), backup(target.string()).c_str()) != 0) {
    // The old file goes back under its own name, so the database and the older backup are as
    // they were. Should even that fail, the old contents stay under the second name.
    oldCopy->Keep();
    Calls().Rename(oldCopy->name(), target.c_str());
    return false;
  }
  if (oldCopy) oldCopy->Keep();
  Calls().SyncFolder(target.has_parent_path() ? target.parent_path().c_str() : ".");
  return true;
}

bool ReplaceFileBytes(const fs::path& path, std::span<const uint8_t> bytes, BackupNaming backup) {
  return ReplaceFile(path, [bytes](const BlockSink& put) { return put(bytes); }, backup);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace talvikko
