/*
 * Copies each line that VisitConnectorLines hands out into a vector, as the point lists last only
 * for the call.
 */
#include "trees/Connectors.h"

namespace talvikko {

std::vector<Polyline> ConnectorLines(const TreeNode& node, const TreeLayout& layout, const TreeMetrics& metrics) {
  std::vector<Polyline> lines;
  VisitConnectorLines(node, layout, metrics, [&lines](std::initializer_list<Point> points) { lines.emplace_back(points); });
  return lines;
}

}  // namespace talvikko
