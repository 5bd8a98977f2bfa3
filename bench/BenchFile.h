#pragma once
// A file of a benchmark's own in the temporary folder: named after the process, so that two runs
// at the same time keep apart, and removed when the benchmark program is done with it.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace talvikko::bench {

class BenchFile {
 public:
  // The name ends the file's name, e.g. "list.txt" gives talvikko-bench-<process>-list.txt.
  explicit BenchFile(std::string_view name)
      : path_(std::filesystem::temp_directory_path() /
              ("talvikko-bench-" + std::to_string(::getpid()) + "-" + std::string(name))) {}
  ~BenchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace talvikko::bench
