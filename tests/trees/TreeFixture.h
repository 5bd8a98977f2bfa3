#pragma once
// A small family database made by each test, and its tree built and laid out with the tree
// window's metrics on a recording context whose characters are 5 units wide and lines 10 high.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/FamilyBuilder.h"
#include "platform/RecordingDC.h"
#include "trees/TreeBuild.h"
#include "trees/TreePlacement.h"

namespace talvikko::test {

class TreeTest : public ::testing::Test, protected FamilyBuilder {
 protected:
  static constexpr int kCharWidth = 5;
  static constexpr int kLine = 10;

  TreeTest() : FamilyBuilder(db) { flags[0] = true; }

  TreeNode& Lay(int proband, TreeKind kind, int limit) {
    layout = std::make_unique<TreeLayout>(db, kind, flags);
    built = Build(P(proband), limit, *layout, maxBoxes);
    root = &layout->Root();
    extent = LayOutTree(*layout, dc, font, kTreeWindowMetrics);
    return *root;
  }

  // Every node, each before its sub-nodes.
  std::vector<const TreeNode*> AllNodes() const {
    std::vector<const TreeNode*> nodes;
    for (const TreeNode& node : layout->nodes) nodes.push_back(&node);
    return nodes;
  }

  // The node's sub-nodes in their order.
  std::vector<const TreeNode*> SubNodesOf(const TreeNode& node) const {
    std::vector<const TreeNode*> subs;
    for (const TreeNode& sub : layout->SubNodes(node)) subs.push_back(&sub);
    return subs;
  }

  // The first node of the person met going down from the root.
  const TreeNode& NodeOf(int person) const {
    for (const TreeNode* node : AllNodes()) {
      if (node->person == person) return *node;
    }
    ADD_FAILURE() << "no node for person " << person;
    return *root;
  }

  Database db;
  TreeItemFlags flags{};  // the name only, unless a test turns on more
  LogFont font = LogFont::Make(-10, 400, "ARIAL");
  RecordingDC dc;
  std::unique_ptr<TreeLayout> layout;
  int maxBoxes = kMaxTreeBoxes;
  TreeNode* root = nullptr;
  BuiltTree built{};
  TreeExtent extent;
};

}  // namespace talvikko::test
