#include "trees/TreeBuild.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace talvikko {
namespace {

NodeKind RootKind(TreeKind kind) {
  switch (kind) {
    case TreeKind::Ancestor: return NodeKind::Ancestor;
    case TreeKind::Descendant: return NodeKind::Descendant;
    case TreeKind::Combination: break;
  }
  return NodeKind::CombinationProband;
}

// Builds depth first with a stack of its own, so a line of thousands of generations needs no
// deeper call stack than a single box.
class Builder {
 public:
  Builder(TreeLayout& layout, int maxBoxes)
      : layout_(layout), maxBoxes_(maxBoxes), onPath_(static_cast<std::size_t>(layout.db.persons.count()) + 1, 0) {}

  // False when the tree would pass the bound; the nodes then hold a part of it.
  bool Run(const Person& proband, int limit) {
    layout_.nodes.clear();
    layout_.levelCount = 0;
    layout_.combinationLevel = 0;
    stack_.clear();
    std::fill(onPath_.begin(), onPath_.end(), 0);
    if (!Add(proband, RootKind(layout_.kind), 1, limit, kNoNode)) return false;
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      if (const Person* next = NextSubPerson(frame)) {
        TreeNode& node = layout_.nodes[static_cast<std::size_t>(frame.node)];
        ++node.subNodeCount;
        const NodeKind kind = frame.stage == Stage::Parents ? NodeKind::Ancestor : NodeKind::Descendant;
        if (!Add(*next, kind, node.level + 1, frame.limit, frame.node)) return false;
      } else {
        Finish();
      }
    }
    return true;
  }

 private:
  enum class Stage { Parents, Children, Done };

  // A node whose sub-nodes are being built, and where it stands in listing them: husband
  // and wife of the parents' family, then the children of each marriage in order.
  struct Frame {
    int node;
    const Person* person;
    int limit;
    Stage stage;
    int index = 0;     // parents: 0 husband, 1 wife; children: the child within the marriage
    int marriage = 1;  // children: the marriage being listed
  };

  bool Add(const Person& person, NodeKind kind, int level, int limit, int parent) {
    if (static_cast<int>(layout_.nodes.size()) >= maxBoxes_) return false;
    const int index = static_cast<int>(layout_.nodes.size());
    layout_.nodes.emplace_back(person.number(), kind, level, parent);
    if (layout_.levelCount < level) layout_.levelCount = level;
    int& seen = onPath_[static_cast<std::size_t>(person.number())];
    if (seen > 0) {
      layout_.nodes.back().subtreeEnd = index + 1;
      return true;
    }
    ++seen;
    stack_.push_back({index, &person, limit, kind == NodeKind::Descendant ? Stage::Children : Stage::Parents});
    if (stack_.back().stage == Stage::Children) StartChildren(stack_.back());
    return true;
  }

  void StartChildren(Frame& frame) {
    TreeNode& node = layout_.nodes[static_cast<std::size_t>(frame.node)];
    if (node.kind == NodeKind::CombinationProband) {
      // The descendants start right after the deepest ancestor column and get as many
      // generations as the ancestors had.
      node.level = layout_.combinationLevel = layout_.levelCount;
      frame.limit += node.level - 1;
    }
    frame.stage = node.kind == NodeKind::Ancestor ? Stage::Done : Stage::Children;
    frame.index = 1;
    frame.marriage = 1;
  }

  // The next person to get a sub-node of the frame's node, or none when all have one.
  const Person* NextSubPerson(Frame& frame) {
    const TreeNode& node = layout_.nodes[static_cast<std::size_t>(frame.node)];
    const Database& db = layout_.db;
    if (frame.stage == Stage::Parents) {
      if (node.level < frame.limit) {
        if (const Family* family = FamilyByNumber(db, frame.person->parentFamily())) {
          while (frame.index < 2) {
            const int number = frame.index++ == 0 ? family->husband() : family->wife();
            if (const Person* parent = LivePersonByNumber(db, number)) return parent;
          }
        }
      }
      StartChildren(frame);
    }
    if (frame.stage == Stage::Children && node.level < frame.limit) {
      for (; frame.marriage <= frame.person->marriageCount(); ++frame.marriage, frame.index = 1) {
        const Family* family = FamilyByNumber(db, frame.person->Marriage(frame.marriage));
        if (family == nullptr) continue;
        while (frame.index <= family->childCount()) {
          if (const Person* child = LivePersonByNumber(db, family->Child(frame.index++))) return child;
        }
      }
    }
    frame.stage = Stage::Done;
    return nullptr;
  }

  void Finish() {
    const Frame& frame = stack_.back();
    TreeNode& node = layout_.nodes[static_cast<std::size_t>(frame.node)];
    if (node.kind == NodeKind::CombinationProband) node.level = 1;
    node.subtreeEnd = static_cast<int>(layout_.nodes.size());
    --onPath_[static_cast<std::size_t>(frame.person->number())];
    stack_.pop_back();
  }

  TreeLayout& layout_;
  int maxBoxes_;
  // How often each person stands on the way from the root to the node being built.
  std::vector<int> onPath_;
  std::vector<Frame> stack_;
};

}  // namespace

BuiltTree Build(const Person& proband, int generationLimit, TreeLayout& layout, int maxBoxes) {
  Builder builder(layout, maxBoxes);
  BuiltTree built{generationLimit, false};
  if (!builder.Run(proband, generationLimit)) {
    // More generations never mean fewer boxes, so the largest limit within the bound is
    // found by halving; the proband alone always fits.
    int fits = 1;
    int over = generationLimit;
    while (over - fits > 1) {
      const int middle = fits + (over - fits) / 2;
      (builder.Run(proband, middle) ? fits : over) = middle;
    }
    builder.Run(proband, fits);
    built = {fits, true};
  }
  layout.nextFree.assign(static_cast<std::size_t>(layout.levelCount), 0);
  layout.column.assign(static_cast<std::size_t>(layout.levelCount), 0);
  layout.columnWidth.assign(static_cast<std::size_t>(layout.levelCount), 0);
  return built;
}

}  // namespace talvikko
