#include "trees/TreeBuild.h"

#include <algorithm>
#include <vector>

namespace talvikko {
namespace {

class Builder {
 public:
  explicit Builder(TreeLayout& layout) : layout_(layout) {}

  std::unique_ptr<TreeNode> Node(const Person& person, NodeKind kind, int level, int limit, TreeNode* parent) {
    auto node = std::make_unique<TreeNode>(person.number(), kind, level, parent);
    if (layout_.levelCount < level) layout_.levelCount = level;
    if (std::find(path_.begin(), path_.end(), &person) != path_.end()) return node;
    path_.push_back(&person);

    if (kind != NodeKind::Descendant && level < limit) AddParents(*node, person, limit);
    if (kind == NodeKind::CombinationProband) {
      // The descendants start right after the deepest ancestor column and get as many
      // generations as the ancestors had.
      node->level = layout_.combinationLevel = layout_.levelCount;
      limit += node->level - 1;
    }
    if (kind != NodeKind::Ancestor && node->level < limit) AddChildren(*node, person, limit);
    if (kind == NodeKind::CombinationProband) node->level = 1;

    path_.pop_back();
    return node;
  }

 private:
  void AddParents(TreeNode& node, const Person& person, int limit) {
    const Family* family = FamilyByNumber(layout_.db, person.parentFamily());
    if (family == nullptr) return;
    for (int number : {family->husband(), family->wife()}) {
      if (const Person* parent = LivePersonByNumber(layout_.db, number))
        node.subNodes.push_back(Node(*parent, NodeKind::Ancestor, node.level + 1, limit, &node));
    }
  }

  void AddChildren(TreeNode& node, const Person& person, int limit) {
    for (int m = 1; m <= person.marriageCount(); ++m) {
      const Family* family = FamilyByNumber(layout_.db, person.Marriage(m));
      if (family == nullptr) continue;
      for (int c = 1; c <= family->childCount(); ++c) {
        if (const Person* child = LivePersonByNumber(layout_.db, family->Child(c)))
          node.subNodes.push_back(Node(*child, NodeKind::Descendant, node.level + 1, limit, &node));
      }
    }
  }

  TreeLayout& layout_;
  // The persons from the root down to the node being built. A linear search is enough: the
  // path is as long as the tree is deep, and pass 1 scans the deeper levels for every box.
  std::vector<const Person*> path_;
};

NodeKind RootKind(TreeKind kind) {
  switch (kind) {
    case TreeKind::Ancestor: return NodeKind::Ancestor;
    case TreeKind::Descendant: return NodeKind::Descendant;
    case TreeKind::Combination: break;
  }
  return NodeKind::CombinationProband;
}

}  // namespace

std::unique_ptr<TreeNode> Build(const Person& proband, int generationLimit, TreeLayout& layout) {
  layout.levelCount = 0;
  layout.combinationLevel = 0;
  auto root = Builder(layout).Node(proband, RootKind(layout.kind), 1, generationLimit, nullptr);
  layout.nextFree.assign(static_cast<std::size_t>(layout.levelCount), 0);
  layout.column.assign(static_cast<std::size_t>(layout.levelCount), 0);
  return root;
}

}  // namespace talvikko
