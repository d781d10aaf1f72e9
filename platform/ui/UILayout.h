#pragma once
// The shared part of the containers that place their children (grids, tables): which
// children take part and in what order.
#include <vector>

#include "platform/ui/UIBehaviour.h"

namespace platform {

enum class UISorting { None, Ascending, Descending };  // None keeps the sibling order; else by name

class UILayout : public UIBehaviour {
 public:
  UISorting sorting = UISorting::None;
  bool hideInactive = true;     // inactive children take no place
  bool repositionNow = false;   // placed on the next Update, then cleared
  UICallbacks onReposition;

  // The children that take part, in layout order (the sort is stable).
  std::vector<Transform*> GetChildList() const;
  // Places the children, then runs onReposition.
  void Reposition();
  // Places the children only: the layout pass keeps them placed every frame.
  void Arrange() { Place(GetChildList()); }

 protected:
  void Update() override;
  virtual void Place(const std::vector<Transform*>& children) = 0;
};

}  // namespace platform
