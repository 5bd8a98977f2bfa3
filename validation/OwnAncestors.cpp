#include "validation/OwnAncestors.h"

#include <algorithm>
#include <array>

namespace talvikko {
namespace {

constexpr int kNone = -1;

// The positions of the person's father and mother, kNone where there is none.
std::array<int, 2> ParentPositions(const Database& db, int position) {
  std::array<int, 2> parents{kNone, kNone};
  const Person& person = db.persons.At(static_cast<std::size_t>(position));
  const Family* family = LiveFamilyByNumber(db, person.parentFamily());
  if (!family) return parents;
  const int16_t numbers[] = {family->husband(), family->wife()};
  for (int k = 0; k < 2; ++k) {
    if (LivePersonByNumber(db, numbers[k])) parents[static_cast<std::size_t>(k)] = numbers[k] - 1;
  }
  return parents;
}

}  // namespace

std::vector<bool> PersonsOwnAncestors(const Database& db) {
  // Strongly connected parts of the graph from each person to his parents, found without
  // recursion (a line of ancestors can be as long as the database): a person is his own
  // ancestor when his part holds more than him, or when he is his own parent.
  const int count = db.persons.count();
  std::vector<bool> own(static_cast<std::size_t>(count), false);
  std::vector<int> order(static_cast<std::size_t>(count), kNone), low(static_cast<std::size_t>(count), 0);
  std::vector<bool> onStack(static_cast<std::size_t>(count), false);
  std::vector<int> stack;
  struct Frame {
    int person;
    std::array<int, 2> parents;
    int nextParent;
  };
  std::vector<Frame> walk;
  int visited = 0;
  auto at = [](auto& v, int i) -> decltype(auto) { return v[static_cast<std::size_t>(i)]; };

  auto enter = [&](int person) {
    at(order, person) = at(low, person) = visited++;
    stack.push_back(person);
    at(onStack, person) = true;
    walk.push_back({person, ParentPositions(db, person), 0});
  };

  for (int start = 0; start < count; ++start) {
    if (at(order, start) != kNone) continue;
    enter(start);
    while (!walk.empty()) {
      Frame& frame = walk.back();
      const int person = frame.person;
      if (frame.nextParent < 2) {
        const int parent = frame.parents[static_cast<std::size_t>(frame.nextParent++)];
        if (parent == kNone) continue;
        if (parent == person) at(own, person) = true;
        if (at(order, parent) == kNone) {
          enter(parent);
        } else if (at(onStack, parent)) {
          at(low, person) = std::min(at(low, person), at(order, parent));
        }
        continue;
      }
      walk.pop_back();
      if (!walk.empty()) at(low, walk.back().person) = std::min(at(low, walk.back().person), at(low, person));
      if (at(low, person) != at(order, person)) continue;
      // The person's part lies on the stack from him to its top.
      auto first = stack.end();
      do --first;
      while (*first != person);
      const bool cycle = stack.end() - first > 1;
      for (auto it = first; it != stack.end(); ++it) {
        at(onStack, *it) = false;
        if (cycle) at(own, *it) = true;
      }
      stack.erase(first, stack.end());
    }
  }
  return own;
}

}  // namespace talvikko
