/*
 * Draws a slot and arms its weapon. A redraw runs as a chain: onUpdateSlots calls OnSetupSlots,
 * which sets the icon and raises onSelect with the last slot, and the listening slots answer in
 * OnSelectItem by setting their frames. The slot whose index matches also puts its weapon in the
 * player's hand. A click joins the same chain at onSelect.
 */
#include "ui/InventorySlot.h"

#include "combat/Weapon.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "core/Utils.h"
#include "platform/scene/SceneManager.h"
#include "rewards/GunSale.h"
#include "rooms/PlayerManager_2.h"
#include "server/storage.h"
#include "server/userdata/WeaponData.h"
#include "ui/Inventory.h"

namespace {
// The rent equipped in that slot (its weapon's "Slot" - 1), if any.
std::shared_ptr<GunSale> RentInSlot(int slot) {
  for (const auto& rent : GunSale::GetAllEquippedRents()) {
    if (rent->GetGunSlot() == slot) return rent;
  }
  return nullptr;
}

const std::string& CurrentWeapon(int slot) {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string none = WeaponData::NONE;
  if (slot < 0 || slot >= WeaponData::SLOTS_COUNT) return none;
  return WeaponData::Instance().currentWeapons[static_cast<size_t>(slot)];
}
}  // namespace

// The handlers for selection and redraw are virtual, so these base pointers also reach a derived
// slot's overrides.
void InventorySlot::OnEnable() {
  onSelect += {this, &InventorySlot::OnSelectItem};
  Events::broadcastString += {this, &InventorySlot::OnBroadcastString};
  Inventory::onUpdateSlots += {this, &InventorySlot::OnSetupSlots};
}

void InventorySlot::OnDisable() {
  onSelect -= {this, &InventorySlot::OnSelectItem};
  Events::broadcastString -= {this, &InventorySlot::OnBroadcastString};
  Inventory::onUpdateSlots -= {this, &InventorySlot::OnSetupSlots};
}

std::string InventorySlot::ItemName() const {
  if (!WeaponData::UseEmptyWeapons()) {
    if (const auto rent = RentInSlot(_index)) return rent->itemId;
  }
  return CurrentWeapon(_index);
}

bool InventorySlot::IsEmpty(int slot) { return CurrentWeapon(slot) == WeaponData::NONE && !RentInSlot(slot); }

void InventorySlot::ShowSelector(bool shown) {
  if (platform::GameObject* frame = _selector.Get()) frame->SetActive(shown);
}

void InventorySlot::OnSetupSlots() {
  if (platform::UITexture* icon = _itemTexture.Get()) {
    // Hidden first, so an empty slot or a weapon unknown to the item data shows no stale icon.
    icon->GetGameObject().SetActive(false);
    const std::string weapon = ItemName();
    // A weapon of the item data has its icon among the weapon icons.
    if (weapon != WeaponData::NONE && PropManager::FindItem(weapon)) {
      icon->textureName = std::string(storage::Resources::Weapon_Icons_Simple) + "/" + weapon;
      icon->GetGameObject().SetActive(true);
    }
  }
  // Each redrawn slot raises this for all listeners: five enabled slots lead to 25 OnSelectItem
  // calls.
  onSelect.Invoke(WeaponData::Instance().LastSlot());
}

void InventorySlot::OnSelectItem(int index) {
  if (IsEmpty(index)) {
    ShowSelector(false);
    return;
  }
  ShowSelector(index == _index);
  if (index != _index) return;
  const std::string weapon = ItemName();
  PlayerManager_2* mine = PlayerManager_2::Mine();
  if (!mine) return;
  const Weapon* inHand = mine->currWeapon.Get();
  // Repeated selections of the weapon already in hand stop here, before another RPC is sent.
  if (inHand && inHand->WeaponName() == weapon) return;
  WeaponData::Instance().SetLastSlot(_index);
  mine->CreateWeaponRPC(weapon, Tools::Utils::GetWeaponLevel(weapon));
}

void InventorySlot::OnBroadcastString(const std::string& message) {
  if (message == "Replay" && platform::SceneManager::GetActiveScene().Name() != "Training") OnSetupSlots();
}
