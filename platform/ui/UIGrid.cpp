/*
 * Turns each child's index into a cell and places it rightwards and downwards from the origin.
 */
#include "platform/ui/UIGrid.h"

#include "platform/ui/UILayoutPass.h"

namespace platform {

void UIGrid::Place(const std::vector<Transform*>& children) {
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With maxPerLine 3, index 5 gives along 2, across 1: Horizontal puts it at column 2, row 1.
    const int along = maxPerLine > 0 ? index % maxPerLine : index;
    const int across = maxPerLine > 0 ? index / maxPerLine : 0;
    const int column = arrangement == Arrangement::Horizontal ? along : across;
    const int row = arrangement == Arrangement::Horizontal ? across : along;
    const float z = children[i]->LocalPosition().z;
    UILayoutPass::PlaceAt(*children[i], glm::vec3(column * cellWidth, -row * cellHeight, z));
  }
}

}  // namespace platform
