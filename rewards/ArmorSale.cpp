/*
 * Applies rented armor parts to the set in play. Each lookup starts from UserItemSale's active
 * sales, keeps those that are ArmorSale, and reads the slot from the armor catalog by item key, so
 * no slot is stored in the rent. Equipping takes the worn flag from other rents of the slot, and
 * GetCurrentSet lays the worn ones over a base set.
 */
#include "rewards/ArmorSale.h"

#include "combat/ArmorSet.h"
#include "rewards/DealHooks.h"
#include "rewards/PrizeManager.h"
#include "rewards/UserItemSale.h"
#include "server/userdata/catalog/GameData.h"

ArmorSlotType ArmorSale::GetArmorSlot() const {
  auto piece = Data::GameData::Armor.Get(std::string_view(itemId));
  if (!piece) return ArmorSlotType::None;
  const auto slot = static_cast<int32_t>(piece->SlotType.Value);
  // The number is cast only when it lies below None; a negative or larger one also becomes None.
  return slot >= 0 && slot < static_cast<int32_t>(ArmorSlotType::None) ? static_cast<ArmorSlotType>(slot)
                                                                       : ArmorSlotType::None;
}

void ArmorSale::OnEquip() {
  _equipped = true;
  const ArmorSlotType slot = GetArmorSlot();
  for (const std::shared_ptr<ArmorSale>& other : GetAllActive()) {
    if (other.get() != this && other->GetArmorSlot() == slot) other->_equipped = false;
  }
}

void ArmorSale::OnUnequip() {
  _equipped = false;
  if (DealHooks::armorChanged) DealHooks::armorChanged();
}

int32_t ArmorSale::GetItemId() const { return PrizeManager::GetCatalogID(PrizeType::ARMOR, itemId); }

void ArmorSale::OnBuy() {
  if (DealHooks::buy) DealHooks::buy(PrizeType::ARMOR, itemId);
}

std::vector<std::shared_ptr<ArmorSale>> ArmorSale::GetAllActive() {
  std::vector<std::shared_ptr<ArmorSale>> active;
  for (const std::shared_ptr<Sale>& sale : UserItemSale::GetActiveSales()) {
    if (auto armor = std::dynamic_pointer_cast<ArmorSale>(sale)) active.push_back(armor);
  }
  return active;
}

std::vector<std::shared_ptr<ArmorSale>> ArmorSale::GetAllActiveAndEquipped() {
  std::vector<std::shared_ptr<ArmorSale>> worn;
  for (const std::shared_ptr<ArmorSale>& armor : GetAllActive()) {
    if (armor->equipped()) worn.push_back(armor);
  }
  return worn;
}

void ArmorSale::UnequipBySlot(ArmorSlotType slot) {
  for (const std::shared_ptr<ArmorSale>& armor : GetAllActive()) {
    if (armor->GetArmorSlot() == slot && armor->equipped()) {
      // Goes through UserItemSale by key instead of clearing the flag here, and stops at the first
      // match.
      UserItemSale::UnequipSale(armor->itemId);
      return;
    }
  }
}

ArmorSet ArmorSale::GetCurrentSet(const ArmorSet& set) {
  // Indexed by the catalog's SlotType number, so this order must match it: a worn part with
  // SlotType 2 replaces setArms.
  std::string names[] = {set.setHead, set.setBody, set.setArms, set.setLegs};
  for (const std::shared_ptr<ArmorSale>& rent : GetAllActiveAndEquipped()) {
    auto piece = Data::GameData::Armor.Get(std::string_view(rent->itemId));
    if (!piece) continue;
    const auto slot = static_cast<size_t>(piece->SlotType.Value);
    // A negative slot turns into a huge size_t, so this one check covers both ends.
    if (slot < std::size(names)) names[slot] = piece->SetName.Value;
  }
  ArmorSet current(names[0], names[1], names[2], names[3]);
  current.ReSetup();
  return current;
}
