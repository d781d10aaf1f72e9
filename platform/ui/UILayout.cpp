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
    std::stable_sort(children.begin(), children.end(), [ascending](const Transform* a, const Transform* b) {
      return ascending ? a->Name() < b->Name() : b->Name() < a->Name();
    });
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
