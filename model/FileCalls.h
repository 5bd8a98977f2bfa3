#pragma once
// The system's file calls as the file layer makes them. The program uses the system's own;
// tests put a stand-in in their place to make any one of them fail.

#include <sys/types.h>

#include <cstddef>

namespace talvikko {

class FileCalls {
 public:
  virtual ~FileCalls() = default;

  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual ssize_t Write(int fd, const void* bytes, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Link(const char* existing, const char* name);
  virtual int Unlink(const char* path);
  // Makes the renames in the folder lasting; nothing is told, since by then the new file is in
  // place and a failure could not be undone.
  virtual void SyncFolder(const char* folder);
};

// The calls in use: the system's unless a test installed others.
FileCalls& Calls();

// Installs other calls for as long as it lives, then puts the previous ones back.
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls* previous_;
};

}  // namespace talvikko
