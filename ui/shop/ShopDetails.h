#pragma once
// The right-hand pane of the shop: the selected item's title, description, rarity, parameter
// rows and perk, and the buttons that act on the selected slot (buy, equip or take off,
// upgrade, try, set preview, switch suit, paint, and the small buy, equip and upgrade buttons of
// consumables); the category's title and description while no item is selected. Each slot kind
// calls its select operation here; the pane keeps that slot as the current one and calls back.
#include <functional>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "shop/ShopController.h"
#include "ui/shop/ModelSwitcher.h"

class ISlotEqupable;
class PriceLabel;
class ShopCharacter;
class SlotReset;

// The perk block of the pane.
class ShopPerkInfo : public platform::Component {
 public:
  struct View {
    std::string icon;
    std::string description;
    std::string halfPower, fullPower;  // armor perks only
    bool showArmorPart = false;
  };
  // The perks come from their owner; none (or type none) leaves the block hidden.
  static inline std::function<std::optional<View>(const std::string& weaponKey)> GunPerkOf;
  static inline std::function<std::optional<View>(const std::string& setName)> ArmorPerkOf;

  platform::Ref<platform::UILabel> _icon, _labelDescription, _armorPerkHalfPower, _armorPerkFullPower;
  platform::Ref<platform::GameObject> _armorPerkBlock;

  void SetupForGun(const std::string& weaponKey);
  void SetupForArmor(const std::string& setName);

 private:
  void Show(const View& view);
};

class ShopDetails : public platform::Component {
 public:
  static constexpr int MaxBattleRoyaleGunRank = 4;

  // Tries of guns and armor come from their owner (a rewarded ad first); without one nothing
  // can be tried.
  static inline std::function<bool(const std::string& key, bool armor)> IsTestAvailable;
  static inline std::function<void(const std::string& key, bool armor, std::function<void()> onSuccess)> StartTest;
  // The battle-royale gun of a weapon slot at a rank, that a gun set is shown on (the
  // battle-royale owner installs it; none: no gun shown).
  static inline std::function<std::string(int slot, int rank)> BattleRoyaleGunOf;

  platform::Ref<platform::UIButton> _buyButton, _equipButton, _upgradeButton, _testButton, _buttonPreviewSet,
      _buttonSwitchSuit, _buyButtonSmall, _equipButtonSmall, _upgradeButtonSmall, _skinEditButton;
  platform::Ref<platform::GameObject> _freeGo, _battleRoyaleControls, _descriptionPad, _itemDetails, _gridInfo;
  platform::Ref<platform::UILabel> _title, _descriptionLabel, _rarity;
  platform::Ref<PriceLabel> _buyPrice, _buySmallPrice;
  platform::Ref<ShopPerkInfo> _perkInfo;
  platform::Ref<ModelSwitcher> _modelSwitcher;

  // Button handlers.
  void OnBuy();
  void OnEquip();
  void OnUpgrade();
  void OnTestItem();
  void OnSkinEdit();
  void OpenSetPreview();
  void SwitchSuit();
  void ChangeBattleRoyaleGunRank(int adder);

  // Called by the shop menu.
  void UpdateCategoryDescription(ShopController::Category category);
  void ActivateItemDetails(bool activate);

  // Called by the slot kinds.
  void SelectWeapon(const std::string& key, bool owned, SlotReset* slot);
  void SelectArmor(const std::string& key, bool owned, SlotReset* slot);
  void SelectConsumable(const std::string& key, bool owned, SlotReset* slot);
  void SelectSkin(const std::string& key, bool owned, SlotReset* slot);
  void SelectEmotion(const std::string& key, bool owned, SlotReset* slot);
  void SelectSuit(const std::string& key, bool owned, SlotReset* slot);
  void SelectFliers(const std::string& key, bool owned, SlotReset* slot);
  void SelectGunSets(const std::string& key, bool owned, SlotReset* slot);
  // A builder block: only the buy or equip buttons change, the pane is not reset.
  void SelectMapBuilder(const std::string& key, bool owned);

  SlotReset* CurrentSlot() const { return _currentSlot.Get(); }
  // The preview's character; null without a preview.
  ShopCharacter* PreviewCharacter() const;
  int BattleRoyaleGunRank() const { return _battleRoyaleGunRank; }

  // The pane's widgets under root.
  static ShopDetails* Build(platform::GameObject& root);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetUi();
  void MakeCurrent(const std::string& key, bool owned, SlotReset* slot);
  void ShowBuy(const std::string& key, bool specials = true);
  // Guns and armor: equip and upgrade when owned, else buy and try when the level allows.
  void ShowLevelledButtons(const std::string& key, bool owned, bool levelAllows);
  // The button states; each returns whether its button is switched off.
  bool CheckEquip();
  bool CheckEquipSmallOff();
  bool CheckUpgradeButtonOff();
  void CheckUpgradeSmall();
  void CheckRarity();
  void ShowSwitchSuit();
  void UpdateDescription(const std::string& text, bool showPad);
  void CreateInfoParameters(const std::string& key, int level, int kind);
  void SetTitle(const std::string& text);
  void OnSlotAppearanceChanged();
  void AfterApplyUpgrade(ISlotEqupable* slot);
  void UpdateCustomSkin();
  void ShowWeapon(const std::string& key);
  void ModelSwitched(ModelSwitcher::DisplayState state, ShopController::Category category);
  // The preview beside the pane: the character, the item-only view, the drag rotator and the
  // two switch buttons.
  static ModelSwitcher* BuildPreview(platform::GameObject& root);

  platform::Ref<SlotReset> _currentSlot;
  std::string _currentPrefabName;
  bool _currentSlotHas = false;
  ShopController::Category _category = ShopController::Category::Guns;
  int _battleRoyaleGunRank = 0;
  int _showSlotCount = 1, _showSlotGrenadeCount = 10;
  bool _reselectOnMenuClose = false;
  ModelSwitcher::DisplayState _previousDisplayState = ModelSwitcher::DisplayState::DefaultCharacter;
};
