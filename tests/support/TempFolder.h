#pragma once
// A fresh folder of one test's own, removed with everything in it when the test ends, and the
// working folder put back when a test worked inside one. The folder's name is made unique, so
// test programs that run at the same time never share their files. Files are written and read
// here with the standard streams, not with the program's own file code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace talvikko::test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvikko-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Files are named relative to the folder; a path that names one inside it whole is taken
  // as it stands.
  const std::filesystem::path& path() const { return path_; }
  // A path inside the folder; the file need not exist.
  std::string Path(std::string_view relative) const { return (path_ / relative).string(); }
  bool Exists(std::string_view relative) const { return std::filesystem::exists(path_ / relative); }
  // The names of the files and folders directly inside it, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Writes the file whole, making the folders on its way; the test fails when it cannot.
  void Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << file;
  }
  void Write(std::string_view relative, const std::vector<uint8_t>& bytes) const {
    Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  // Writes the file whole and lets everyone run it.
  void WriteProgram(std::string_view relative, std::string_view bytes) const {
    Write(relative, bytes);
    using std::filesystem::perms;
    std::error_code failed;
    std::filesystem::permissions(path_ / relative, perms::owner_exec | perms::group_exec | perms::others_exec,
                                 std::filesystem::perm_options::add, failed);
    if (failed) ADD_FAILURE() << "cannot make " << path_ / relative << " a program: " << failed.message();
  }

  // The bytes of a file; none when it cannot be read.
  std::string ReadText(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<uint8_t> Read(std::string_view relative) const {
    const std::string text = ReadText(relative);
    return std::vector<uint8_t>(text.begin(), text.end());
  }

 private:
  std::filesystem::path path_;
};

// Makes a folder the working folder while it lives and puts back the one before, also when
// the test stops early; declared after the folder, so it is left before the folder goes.
class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace talvikko::test
