#pragma once
// The kinds of shop slot this folder owns, one per kind of item: guns, consumables, skins
// (simple, custom and suits) and emotions. Armor slots belong to the armor's owner.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/UITexture.h"

#include "shop/ISlotEqupable.h"
#include "ui/shop/ShopSlot.h"

class ShopCharacter;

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
  PrizeType GetItemType() const override;
  void EditCustomSkin();
  bool IsSuitPage() const { return item_ && item_->ShopCategory == SKIN_SUIT; }

  // The small model of the skin (the character, or the suit's own model) stands here.
  static constexpr const char* ModelPath = "Prefab/Character_for_shop";
  platform::Ref<platform::GameObject> _modelPoint;
  platform::Ref<platform::UITexture> _suitImage;  // the suit pages show the suit's picture instead
  // The preview widgets of a skin slot and the plain character model they show.
  static void BuildPreview(platform::GameObject& root);
  platform::GameObject* Model() const;

 private:
  bool TrySetSkinDataByCategory();
  void ShowModel();

  std::shared_ptr<platform::Material> _material;
  std::string _modelPath;
};

class SlotEmotion : public SlotReset {
 public:
  static constexpr const char* SHOP_CATEGORY = "3";

  void Init() override;
  void OnBuy() override;
  void SelectSlot() override;
  PrizeType GetItemType() const override { return PrizeType::EMOTION; }

  // A small character plays the slot's emotion here.
  static constexpr const char* CharacterPath = "Hero";
  platform::Ref<platform::GameObject> _modelPoint;
  static void BuildPreview(platform::GameObject& root);
  ShopCharacter* Character() const;

 private:
  platform::Ref<ShopCharacter> _character;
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
