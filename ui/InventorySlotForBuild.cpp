#include "ui/InventorySlotForBuild.h"

#include "rooms/PlayerManager_2.h"
#include "ui/Inventory.h"

// The in-match builder's elements are not built yet: a build slot shows no element icon.
void InventorySlotForBuild::OnSetupSlots() { onSelect.Invoke(Inventory::LastBuildSlot); }

void InventorySlotForBuild::OnSelectItem(int index) {
  ShowSelector(index == _index);
  if (index != _index) return;
  if (PlayerManager_2* mine = PlayerManager_2::Mine()) mine->CreateWeaponRPC(BuildTool, 1);
  Inventory::LastBuildSlot = _index;
  if (onBuildSlotChosen) onBuildSlotChosen(_index);
}
