#pragma once
// The shop slot of an armor piece: bought into the owned armors, put on and taken off in its
// part of the worn set; selecting it dresses the shop's preview character in the worn set with
// this piece swapped in, without changing the saved set.
#include <optional>

#include "combat/ArmorItem.h"
#include "core/EventHandler.h"
#include "shop/ISlotEqupable.h"
#include "ui/shop/ShopSlot.h"

class SlotArmor : public SlotUpgradable, public ISlotEqupable {
 public:
  static inline EventHandler<> onArmorChanged{EventStart::EmptyHandler};

  std::optional<ArmorSystem::ArmorItem> _armorItem;

  void SetItem(std::shared_ptr<ShopItem> item) override;
  void Init() override;
  void OnBuy() override;
  void Equip() override;
  void UnEquip() override;
  bool IsEquiped() const override;
  void SelectSlot() override;
  void SetShopDetails() override;
  PrizeType GetItemType() const override { return PrizeType::ARMOR; }

  static void ResetForTests() { onArmorChanged.Reset(); }
  // The armor slot template of the shop, the perk texts its details pane shows, and what its
  // preview reads of the armor and the weapon models.
  static void Register();

 private:
  void ReadRecord();
  // The preview character wears the worn set with this piece in its part.
  void WearTemporaryArmor();
};
