#pragma once
// The cross-reference table of the import: the names of the INDI (or FAM) lines in file
// order, so that the k-th such line makes record k. A name found more than once stands for
// its first entry, as a search from the start would find it.

#include <string_view>
#include <unordered_map>

namespace talvikko {

class CrossReferences {
 public:
  // The name must stay valid while the table is used (it points into the file's text).
  void Add(std::string_view name) { first_.try_emplace(name, ++count_); }

  // The 1-based number of the first entry with exactly this name; 0 for none.
  int Find(std::string_view name) const {
    const auto it = first_.find(name);
    return it == first_.end() ? 0 : it->second;
  }

  int count() const { return count_; }

 private:
  std::unordered_map<std::string_view, int> first_;
  int count_ = 0;
};

}  // namespace talvikko
