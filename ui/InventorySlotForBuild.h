#pragma once
// A build-element slot of the slot bar (build mode): selecting it takes the building tool in
// hand and remembers the slot as the element to place.
#include <functional>

#include "ui/InventorySlot.h"

class InventorySlotForBuild : public InventorySlot {
 public:
  static constexpr const char* BuildTool = "Weapon_100";
  // Set by the match folder: the element of the chosen build slot becomes the preview.
  static inline std::function<void(int slot)> onBuildSlotChosen;

  void OnSetupSlots() override;
  void OnSelectItem(int index) override;
};
