#pragma once
// A rent of an armor part: worn over the part of its slot in the set in play.
#include <memory>
#include <string>
#include <vector>

#include "combat/ArmorSlotType.h"
#include "rewards/Sale.h"

class ArmorSet;

class ArmorSale : public Sale {
 public:
  using Sale::Sale;

  PrizeType itemType() const override { return PrizeType::ARMOR; }
  void OnEquip() override;
  void OnUnequip() override;
  int32_t GetItemId() const override;
  void OnBuy() override;

  // The slot of the armor catalog's item with this key; None when there is none.
  ArmorSlotType GetArmorSlot() const;

  static std::vector<std::shared_ptr<ArmorSale>> GetAllActive();
  static std::vector<std::shared_ptr<ArmorSale>> GetAllActiveAndEquipped();
  static void UnequipBySlot(ArmorSlotType slot);
  // A copy of `set` with each worn rent's set name in its slot, set up again.
  static ArmorSet GetCurrentSet(const ArmorSet& set);
};
