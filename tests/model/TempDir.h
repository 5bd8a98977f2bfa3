/*
 * SetUp makes the directory, the helpers resolve names inside it, and TearDown deletes it.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/FileBytes.h"

namespace talvikko::test {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "talvikko-model-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // With an error code, a failed removal neither throws nor fails the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::string PathOf(std::string_view name) const { return (dir / name).string(); }
  void WriteFile(std::string_view name, const std::vector<uint8_t>& bytes) const {
    // The assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(ReplaceFileBytes(dir / name, bytes));
  }
  std::vector<uint8_t> FileContents(std::string_view name) const {
    // A file that cannot be read looks like an empty one.
    return ReadFileBytes(dir / name).value_or(std::vector<uint8_t>{});
  }
  bool Exists(std::string_view name) const { return std::filesystem::exists(dir / name); }

  std::filesystem::path dir;
};

}  // namespace talvikko::test
