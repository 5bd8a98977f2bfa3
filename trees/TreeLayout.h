#pragma once
// The layout state one tree window shares between all nodes of its tree: what the tree is
// built from, the nodes themselves, the deepest level, per level the next free position and
// the column, and the index of which boxes lie where.

#include <cstddef>
#include <vector>

#include "model/Database.h"
#include "model/Settings.h"
#include "trees/BoxIndex.h"
#include "trees/TreeKind.h"
#include "trees/TreeNode.h"

namespace talvikko {

// The sub-nodes of one node in their order, walked by jumping over each one's subtree.
template <class Node>
class SubNodeRange {
 public:
  class iterator {
   public:
    iterator(Node* nodes, int index) : nodes_(nodes), index_(index) {}
    Node& operator*() const { return nodes_[index_]; }
    Node* operator->() const { return &nodes_[index_]; }
    iterator& operator++() {
      index_ = nodes_[index_].subtreeEnd;
      return *this;
    }
    bool operator==(const iterator& other) const { return index_ == other.index_; }

   private:
    Node* nodes_;
    int index_;
  };

  SubNodeRange(Node* nodes, int first, int end) : nodes_(nodes), first_(first), end_(end) {}
  iterator begin() const { return {nodes_, first_}; }
  iterator end() const { return {nodes_, end_}; }

 private:
  Node* nodes_;
  int first_;
  int end_;
};

struct TreeLayout {
  // The flags are read in place, so a later change in the tree setup shows at the next paint.
  TreeLayout(const Database& database, TreeKind treeKind, const TreeItemFlags& treeFlags)
      : db(database), kind(treeKind), flags(treeFlags) {}

  const Database& db;
  TreeKind kind;
  const TreeItemFlags& flags;

  // The tree, the root first and every node before its sub-nodes (see TreeNode).
  std::vector<TreeNode> nodes;

  int levelCount = 0;        // highest level of any node
  int combinationLevel = 0;  // combination tree: the deepest ancestor level
  // Index level - 1: the first y not yet taken in that level's column.
  std::vector<int> nextFree;
  // Index level - 1: the column's width while measuring, its x once the columns are arranged.
  std::vector<int> column;
  // Index level - 1: the column's width, kept when the columns are arranged.
  std::vector<int> columnWidth;
  // Where each box and its lines lie, made once the tree is laid out.
  BoxIndex boxes;

  int& NextFree(int level) { return nextFree.at(static_cast<std::size_t>(level - 1)); }
  int& Column(int level) { return column.at(static_cast<std::size_t>(level - 1)); }
  int Column(int level) const { return column.at(static_cast<std::size_t>(level - 1)); }
  int ColumnWidth(int level) const { return columnWidth.at(static_cast<std::size_t>(level - 1)); }

  TreeNode& Root() { return nodes.front(); }
  const TreeNode& Root() const { return nodes.front(); }
  int IndexOf(const TreeNode& node) const { return static_cast<int>(&node - nodes.data()); }
  const TreeNode* Parent(const TreeNode& node) const {
    return node.parent == kNoNode ? nullptr : &nodes[static_cast<std::size_t>(node.parent)];
  }
  SubNodeRange<TreeNode> SubNodes(TreeNode& node) { return {nodes.data(), IndexOf(node) + 1, node.subtreeEnd}; }
  SubNodeRange<const TreeNode> SubNodes(const TreeNode& node) const {
    return {nodes.data(), IndexOf(node) + 1, node.subtreeEnd};
  }
};

}  // namespace talvikko
