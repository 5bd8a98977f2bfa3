#pragma once
// File calls for tests that count what the file layer does and make the n-th call of one kind
// fail, as a full disk, a failing device or a refusing folder would. They can also stand for a
// file system without hard links.

#include <array>
#include <cerrno>
#include <optional>

#include "model/FileCalls.h"

namespace talvikko::test {

enum class Call { kOpen, kRead, kWrite, kFsync, kClose, kRename, kLink, kCount };
inline constexpr std::array kFailingCalls = {Call::kOpen, Call::kRead,   Call::kWrite, Call::kFsync,
                                             Call::kClose, Call::kRename, Call::kLink};
inline const char* CallName(Call call) {
  static const char* kNames[] = {"open", "read", "write", "fsync", "close", "rename", "link"};
  return kNames[static_cast<int>(call)];
}

class FailingFileCalls : public FileCalls {
 public:
  struct Failure {
    Call call;
    int n;  // 1 for the first call of its kind
  };

  std::optional<Failure> failing;
  bool noHardLinks = false;

  int Made(Call call) const { return made_[static_cast<int>(call)]; }

  int Open(const char* path, int flags, mode_t mode) override {
    return Fails(Call::kOpen) ? -1 : FileCalls::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    return Fails(Call::kRead) ? -1 : FileCalls::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* bytes, std::size_t size) override {
    return Fails(Call::kWrite) ? -1 : FileCalls::Write(fd, bytes, size);
  }
  int Fsync(int fd) override { return Fails(Call::kFsync) ? -1 : FileCalls::Fsync(fd); }
  int Close(int fd) override {
    // As the system does: the descriptor is gone even when the close reports an error.
    const int result = FileCalls::Close(fd);
    return Fails(Call::kClose) ? -1 : result;
  }
  int Rename(const char* from, const char* to) override {
    return Fails(Call::kRename) ? -1 : FileCalls::Rename(from, to);
  }
  int Link(const char* existing, const char* name) override {
    if (noHardLinks) {
      errno = EPERM;
      return -1;
    }
    return Fails(Call::kLink) ? -1 : FileCalls::Link(existing, name);
  }

 private:
  bool Fails(Call call) {
    const int n = ++made_[static_cast<int>(call)];
    if (!failing || failing->call != call || failing->n != n) return false;
    errno = EIO;
    return true;
  }

  std::array<int, static_cast<int>(Call::kCount)> made_{};
};

}  // namespace talvikko::test
