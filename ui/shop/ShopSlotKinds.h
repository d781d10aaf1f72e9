#pragma once
// The kinds of shop slot this folder owns, one per kind of item: guns, consumables, skins
// (simple, custom and suits) and emotions. Armor slots belong to the armor's owner.
#include <cstdint>
#include <string>

#include "shop/ISlotEqupable.h"
#include "ui/shop/ShopSlot.h"

class SlotWeapon : public SlotUpgradable, public ISlotEqupable {
 public:
  int _numberSlot = 0;  // the loadout slot, 0 to 4

  void Init() override;
  void OnBuy() override;
  void Equip() override;
  void UnEquip() override;
  bool IsEquiped() const override;
  void SelectSlot() override;
  void SetShopDetails() override;
  void UpdateSlotAppearance() override;
  PrizeType GetItemType() const override { return PrizeType::GUN; }

 private:
  void ReadRecord();
};

class SlotConsumeGrenade : public SlotUpgradable, public ISlotEqupable {
 public:
  int _buyCount = 1;
  int16_t _consumableId = 0;
  bool _isHealth = false;

  void Init() override;
  void OnBuy() override;
  void Equip() override;
  void UnEquip() override;
  bool IsEquiped() const override;
  void SelectSlot() override;
  void SetShopDetails() override;
  void UpdateSlotAppearance() override;
  PrizeType GetItemType() const override { return _isHealth ? PrizeType::HEALTH : PrizeType::GRENADE; }
  int GetItemCount() const override { return _buyCount; }
  bool IsHealth() const { return _isHealth; }

 private:
  void ReadRecord();
  bool _isInitialized = false;
};

class SlotSkin : public SlotReset, public ISlotEqupable {
 public:
  static constexpr const char* SKIN_COMMON = "1";
  static constexpr const char* SKIN_CUSTOM = "2";
  static constexpr const char* SKIN_SUIT = "4";

  void Init() override;
  void OnBuy() override;
  void Equip() override;
  void UnEquip() override;
  bool IsEquiped() const override;
  void SelectSlot() override;
  void UpdateSlotAppearance() override;
  PrizeType GetItemType() const override;
  void EditCustomSkin();
  bool IsSuitPage() const { return item_ && item_->ShopCategory == SKIN_SUIT; }

 private:
  bool TrySetSkinDataByCategory();
};

class SlotEmotion : public SlotReset {
 public:
  static constexpr const char* SHOP_CATEGORY = "3";

  void Init() override;
  void OnBuy() override;
  void SelectSlot() override;
  PrizeType GetItemType() const override { return PrizeType::EMOTION; }
};

// A block of the map builder's shop: shown and selected only; the builder grants it.
class SlotMapBuilder : public SlotReset {
 public:
  void SelectSlot() override;
  PrizeType GetItemType() const override { return PrizeType::BUILD_ELEMENT; }
};

// A locked placeholder: the level that opens the item and its picture, no price.
class SlotUnavailable : public SlotReset {
 public:
  static constexpr const char* ObjectName = "00/SlotUnavailable";

  void Init() override;
  void SetPrice() override {}
  void CheckItemSale() override {}
};
