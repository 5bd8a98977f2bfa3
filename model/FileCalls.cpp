/*
 * Passes each file call straight to the system through a replaceable object. Calls reads one
 * process-wide pointer, which ScopedFileCalls swaps and later restores.
 */
#include "model/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace talvikko {
namespace {

// Returns a reference to the pointer itself, so that it can be reassigned; the function's statics
// are made on first use.
FileCalls*& Current() {
  static FileCalls system;
  static FileCalls* current = &system;
  return current;
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t FileCalls::Write(int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); }
int FileCalls::Fsync(int fd) { return ::fsync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::Link(const char* existing, const char* name) { return ::link(existing, name); }
int FileCalls::Unlink(const char* path) { return ::unlink(path); }

void FileCalls::SyncFolder(const char* folder) {
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileCalls& Calls() { return *Current(); }

// Scopes must end in the reverse order of their start, and the installed object must outlive its
// scope.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(Current()) { Current() = &calls; }
ScopedFileCalls::~ScopedFileCalls() { Current() = previous_; }

}  // namespace talvikko
