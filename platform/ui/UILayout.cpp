/*
 * Decides which children a container places and in what order, and leaves the positions to the
 * subclass's Place. Ordered caches the sorted children, TakingPart filters them by current
 * activity, and both Arrange and Reposition pass that result to Place.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/StructureGeneration.h"
#include "platform/object/Transform.h"

namespace platform {

const std::vector<Transform*>& UILayout::Ordered() const {
  const uint64_t generation = TreeGeneration(GetGameObject());
  std::vector<Transform*>& children = ordered_.children;
  if (generation == ordered_.treeGeneration && sorting == ordered_.sorting) return children;
  children.clear();
  const Transform& self = GetTransform();
  for (int i = 0; i < self.ChildCount(); ++i) children.push_back(self.GetChild(i));
  if (sorting != UISorting::None) {
    const bool ascending = sorting == UISorting::Ascending;
    std::stable_sort(children.begin(), children.end(), [ascending](const Transform* a, const Transform* b) {
      // Descending swaps the operands instead of negating the result, so equal names compare false
      // both ways and keep their sibling order.
      return ascending ? a->Name() < b->Name() : b->Name() < a->Name();
    });
  }
  ordered_.treeGeneration = generation;
  ordered_.sorting = sorting;
  return children;
}

// A stable order of all children, filtered, is the stable order of the filtered ones.
void UILayout::TakingPart(std::vector<Transform*>& children) const {
  children.clear();
  for (Transform* child : Ordered())
    if (!hideInactive || child->GetGameObject().ActiveSelf()) children.push_back(child);
}

std::vector<Transform*> UILayout::GetChildList() const {
  std::vector<Transform*> children;
  TakingPart(children);
  return children;
}

void UILayout::Arrange() {
  TakingPart(arranged_.children);
  Place(arranged_.children);
}

void UILayout::Reposition() {
  Place(GetChildList());
  RunCallbacks(onReposition);
}

void UILayout::Update() {
  if (!repositionNow) return;
  // Cleared before the callbacks run, so an onReposition that sets it again gets another placing
  // on the next Update.
  repositionNow = false;
  Reposition();
}

}  // namespace platform
