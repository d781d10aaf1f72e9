#pragma once
// The shared part of the containers that place their children (grids, tables): which
// children take part and in what order.
#include <cstdint>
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
  void Arrange();

 protected:
  void Update() override;
  virtual void Place(const std::vector<Transform*>& children) = 0;

 private:
  void TakingPart(std::vector<Transform*>& children) const;
  // Every child in layout order, activity aside: sorted again only when the tree's make-up
  // (names, places: TreeGeneration) or the sorting changed, not every frame.
  const std::vector<Transform*>& Ordered() const;

  // What a copy of the component starts without: it lays out other children.
  struct Order {
    std::vector<Transform*> children;
    uint64_t treeGeneration = 0;
    UISorting sorting = UISorting::None;
    Order() = default;
    Order(const Order&) {}
    Order& operator=(const Order&) {
      children.clear();
      treeGeneration = 0;
      return *this;
    }
  };
  mutable Order ordered_;
  Order arranged_;  // the last Arrange's children, kept for its storage
};

}  // namespace platform
