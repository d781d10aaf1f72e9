#include "platform/ui/UILayout.h"

#include <algorithm>

namespace platform {

std::vector<Transform*> UILayout::GetChildList() const {
  std::vector<Transform*> children;
  const Transform& self = GetTransform();
  for (int i = 0; i < self.ChildCount(); ++i) {
    Transform* child = self.GetChild(i);
    if (!hideInactive || child->GetGameObject().ActiveSelf()) children.push_back(child);
  }
  if (sorting != UISorting::None) {
    const bool ascending = sorting == UISorting::Ascending;
    auto before = [ascending](const Transform* a, const Transform* b) {
      return ascending ? a->Name() < b->Name() : b->Name() < a->Name();
    };
    // The layout pass asks every frame, and the children are nearly always in order already:
    // a stable sort of a sorted list leaves it as it is.
    if (!std::is_sorted(children.begin(), children.end(), before)) std::stable_sort(children.begin(), children.end(), before);
  }
  return children;
}

void UILayout::Reposition() {
  Place(GetChildList());
  RunCallbacks(onReposition);
}

void UILayout::Update() {
  if (!repositionNow) return;
  repositionNow = false;
  Reposition();
}

}  // namespace platform
