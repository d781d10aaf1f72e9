/*
 * Measures the cells first, taking the widest of each column and the tallest of each row, then
 * places each child by its pivot. A child without a widget counts as zero-sized, and a child's
 * local z is kept.
 */
#include "platform/ui/UITable.h"

#include <algorithm>

#include "platform/ui/UILayoutPass.h"
#include "platform/ui/UIWidget.h"

namespace platform {
namespace {

glm::vec2 CellSize(const Transform& child) {
  const UIWidget* widget = child.GetGameObject().GetComponent<UIWidget>();
  return widget ? glm::vec2(widget->width, widget->height) : glm::vec2(0.0f);
}

// Where the child's pivot stands when its widget fills its cell from the cell's corner.
glm::vec2 PivotInCell(const Transform& child) {
  const UIWidget* widget = child.GetGameObject().GetComponent<UIWidget>();
  return widget ? PivotFraction(widget->pivot) * CellSize(child) : glm::vec2(0.0f);
}

}  // namespace

void UITable::Place(const std::vector<Transform*>& children) {
  // At least 1, so an empty list does not divide by zero below.
  const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(children.size(), 1);
  // Rounded up: 7 children at 3 per row need (7 + 2) / 3 = 3 rows.
  const size_t rowCount = (children.size() + perRow - 1) / perRow;
  std::vector<float> widths(perRow, 0.0f), heights(rowCount, 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 size = CellSize(*children[i]);
    widths[i % perRow] = std::max(widths[i % perRow], size.x);
    heights[i / perRow] = std::max(heights[i / perRow], size.y);
  }
  // Padding lies on both sides of a cell, so it counts twice between neighbours: with padding 5
  // and a first column 40 wide, columns start at 5 and 55.
  float y = padding.y;
  for (size_t row = 0; row < rowCount; ++row) {
    float x = padding.x;
    for (size_t column = 0; column < perRow && row * perRow + column < children.size(); ++column) {
      Transform* child = children[row * perRow + column];
      // Down: the cell hangs from its top-left corner; Up: it stands on its bottom-left one.
      const glm::vec2 size = CellSize(*child);
      const glm::vec2 pivot = PivotInCell(*child);
      // Down, with y 10, height 30 and a centred pivot: -10 - 30 + 15 = -25, which puts the top
      // edge at -10.
      const float cellY = direction == Direction::Down ? -y - size.y + pivot.y : y + pivot.y;
      UILayoutPass::PlaceAt(*child, glm::vec3(x + pivot.x, cellY, child->LocalPosition().z));
      x += widths[column] + padding.x * 2.0f;
    }
    y += heights[row] + padding.y * 2.0f;
  }
}

}  // namespace platform
