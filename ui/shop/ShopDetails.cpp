/*
 * Fills the shop's details pane for a category or a selected item and carries out the taps on its
 * buttons. The Select methods that receive a slot start with MakeCurrent, which stores the slot,
 * key and ownership and blanks the pane; they then show the buttons, texts and preview that apply.
 * Button handlers and the Check methods work on that stored slot, so they depend on MakeCurrent
 * having run. After a purchase, an upgrade or a try, the slot is selected again to refresh the
 * pane. Build creates the widgets and the preview and connects them.
 */
#include "ui/shop/ShopDetails.h"

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <vector>

#include "bots/training/Tutorial.h"
#include "core/EnumNames.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "rewards/TestItemButton.h"
#include "platform/log/Log.h"
#include "platform/object/Object.h"
#include "platform/ui/Localization.h"
#include "rewards/ModificationController.h"
#include "rewards/ShardCurrency.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "platform/data/NumberText.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/catalog/GameData.h"
#include "shop/InfoParameterData.h"
#include "shop/Price.h"
#include "shop/ShopCharacter.h"
#include "ui/InfoParameterSlot.h"
#include "ui/MainScreenController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PreviewObjectWindow.h"
#include "ui/shop/ModelRotation.h"
#include "ui/shop/ModificationSlot.h"
#include "ui/shop/PriceLabel.h"
#include "ui/shop/ShopSlot.h"
#include "ui/shop/ShopSlotKinds.h"

namespace {

using Category = ShopController::Category;

// Localization keys of a category's heading and text, shown while no item is selected.
struct CategoryKeys {
  const char* title;
  const char* description;
};

// A category without a case gives no keys, and UpdateCategoryDescription then writes its "no
// title" and "no description" texts.
std::optional<CategoryKeys> KeysOf(Category category) {
  switch (category) {
    case Category::Guns: return CategoryKeys{"0063", "0730"};
    case Category::Armor: return CategoryKeys{"0587", "0731"};
    case Category::Hero: return CategoryKeys{"0066", "0732"};
    case Category::Consumable: return CategoryKeys{"0784", "0785"};
    case Category::BattleRoyal: return CategoryKeys{"1143", "1144"};
    case Category::GunSets: return CategoryKeys{"1154", "1155"};
  }
  return std::nullopt;
}

// Indexed by a slot's Rarity, so the order matters: 0 reads "0940" and 2 reads "0892". CheckRarity
// takes its upper bound from the array's size.
constexpr std::array<const char*, 3> RarityKeys{"0940", "0861", "0892"};

std::string Text(const std::string& key) { return platform::Localization::Get(key); }

// This and the overload below accept an empty reference, so callers need not check whether the
// pane has the widget.
void SetShown(const platform::Ref<platform::UIButton>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A switched-off button stays in sight but takes no tap.
void ChangeButtonState(const platform::Ref<platform::UIButton>& button, bool off) {
  if (!button) return;
  // ResetUi hides the buttons before an item is shown, so the button has to be made active here as
  // well as enabled or disabled.
  button->GetGameObject().SetActive(true);
  button->SetIsEnabled(!off);
}

// Takes a localization key, not finished text. It looks at direct children named "Label", so a
// price widget under the same button keeps its own texts.
void SetButtonLabel(const platform::Ref<platform::UIButton>& button, const std::string& key) {
  if (!button) return;
  for (int i = 0; i < button->GetTransform().ChildCount(); ++i) {
    platform::GameObject& child = button->GetTransform().GetChild(i)->GetGameObject();
    if (child.Name() != "Label") continue;
    if (auto* label = child.GetComponent<platform::UILabel>()) label->SetText(Text(key));
  }
}

// Armor and suits can be taken off again from the pane, so their equip button stays live while
// they are worn.
bool IsArmorOrSuit(SlotReset* slot) {
  if (!slot) return false;
  if (slot->GetItemType() == PrizeType::ARMOR) return true;
  auto* skin = dynamic_cast<SlotSkin*>(slot);
  return skin && skin->IsSuitPage();
}

// An item that sits in one of the ModificationController's slots cannot be equipped; the two equip
// checks switch their button off for it.
bool IsInUpgradeSlot(SlotReset* slot) {
  return slot && slot->Item() && ModificationController::IsItemInAnySlot(slot->Item()->ItemId);
}

bool PricedInShards(const std::string& key) { return Price::GetPrice(key).Type() == CurrencyType::SHARDS; }

// The first armor set of the catalog whose key the item's key contains.
std::shared_ptr<const Data::Items::Armors::ArmorSetItem> SetOfItem(const std::string& itemKey) {
  // Matching is by substring, so when the keys of two sets both occur in the item's key, catalog
  // order decides. Empty set keys are skipped because an empty string is found in every string and
  // would match whatever the item is.
  for (const auto& set : Data::GameData::ArmorSet.Items())
    if (set && !set->Key.empty() && itemKey.find(set->Key) != std::string::npos) return set;
  return nullptr;
}

}  // namespace

// ---- perk block ----

void ShopPerkInfo::Show(const View& view) {
  // Labels are filled before the block is made active. The block was hidden by ResetUi, so it
  // appears just for items that turn out to have a perk.
  if (_icon) _icon->SetText(view.icon);
  if (_labelDescription) _labelDescription->SetText(view.description);
  if (_armorPerkHalfPower) _armorPerkHalfPower->SetText(view.halfPower);
  if (_armorPerkFullPower) _armorPerkFullPower->SetText(view.fullPower);
  if (_armorPerkBlock) _armorPerkBlock->SetActive(view.showArmorPart);
  GetGameObject().SetActive(true);
}

// GunPerkOf is an installed callback. Without it, or when it returns nothing for the weapon, the
// block is left as ResetUi put it: hidden.
void ShopPerkInfo::SetupForGun(const std::string& weaponKey) {
  if (!GunPerkOf) return;
  if (const std::optional<View> view = GunPerkOf(weaponKey)) Show(*view);
}

// Expects the key of the armor set, not of the single piece; SelectArmor looks the set up first.
void ShopPerkInfo::SetupForArmor(const std::string& setName) {
  if (!ArmorPerkOf) return;
  if (const std::optional<View> view = ArmorPerkOf(setName)) Show(*view);
}

// ---- the pane ----

void ShopDetails::OnEnable() {
  // The pane listens just while enabled. A listener is found again by its object and method, so
  // what is added here needs its counterpart in OnDisable with the same method.
  Events::onShopCurrentItemUpdate.Add(Listener<>(this, &ShopDetails::OnSlotAppearanceChanged));
  Events::applyUpgradeItem.Add(Listener<ISlotEqupable*>(this, &ShopDetails::AfterApplyUpgrade));
  Events::OnCustomSkinUpdated.Add(Listener<>(this, &ShopDetails::UpdateCustomSkin));
  ModelSwitcher::DisplayStateChange +=
      Listener<ModelSwitcher::DisplayState, Category>(this, &ShopDetails::ModelSwitched);
}

void ShopDetails::OnDisable() {
  Events::onShopCurrentItemUpdate.Remove(ListenerKey::Of(this, &ShopDetails::OnSlotAppearanceChanged));
  Events::applyUpgradeItem.Remove(ListenerKey::Of(this, &ShopDetails::AfterApplyUpgrade));
  Events::OnCustomSkinUpdated.Remove(ListenerKey::Of(this, &ShopDetails::UpdateCustomSkin));
  ModelSwitcher::DisplayStateChange -=
      Listener<ModelSwitcher::DisplayState, Category>(this, &ShopDetails::ModelSwitched);
}

// Empty when there is no switcher or it has no character; callers must check the result.
ShopCharacter* ShopDetails::PreviewCharacter() const {
  return _modelSwitcher ? _modelSwitcher->CharacterModel() : nullptr;
}

void ShopDetails::UpdateCustomSkin() {
  ShopCharacter* character = PreviewCharacter();
  // Before the first selection there is no key to look the painted texture up by.
  if (!character || _currentPrefabName.empty()) return;
  character->SetSkin(UserCustomization::GetUglyMaterialSkin(UserSkinsCustom::Instance().GetStringTexture(_currentPrefabName)));
}

// Swaps the parameters and the description: on the dressed character the parameters show, in the
// item view the description does. The unarmed state changes neither and is just remembered.
// Besides the event, SelectWeapon and SelectConsumable call this directly.
void ShopDetails::ModelSwitched(ModelSwitcher::DisplayState state, Category category) {
  using State = ModelSwitcher::DisplayState;
  if (state == State::DefaultCharacter) {
    // Gun sets show their description beside the character, so the pad is left alone for them.
    if (category != Category::GunSets) SetShown(_descriptionPad, false);
    SetShown(_itemDetails, true);
  } else if (state == State::Item) {
    SetShown(_descriptionPad, true);
    SetShown(_itemDetails, false);
  }
  // Kept for the next selection. A gun chosen in item view first gets the parameter layout from
  // MakeCurrent and UpdateDescription, and the call with this state then turns it back to the
  // description.
  _previousDisplayState = state;
}

// The weapon (or consumable) in the character's hand and alone in the item view.
void ShopDetails::ShowWeapon(const std::string& key) {
  if (ShopCharacter* character = PreviewCharacter()) character->ResetModelSkin();
  if (_modelSwitcher) _modelSwitcher->SetWeapon(key);
}

// Selecting the slot again rebuilds the pane from the slot's present state. With no current slot
// nothing happens.
void ShopDetails::OnSlotAppearanceChanged() {
  if (SlotReset* slot = _currentSlot.Get()) dynamic_cast<ISlot*>(slot)->SelectSlot();
}

// The slot refreshes the pane first; the counter is restarted afterwards, so a ResetUi during that
// refresh does not use it up. It restarts just when the equip button is not switched off, that is,
// when there is something to equip.
void ShopDetails::AfterApplyUpgrade(ISlotEqupable* slot) {
  auto* levelled = dynamic_cast<SlotUpgradable*>(slot);
  if (!levelled) return;
  levelled->SetShopDetails();
  if (dynamic_cast<SlotConsumeGrenade*>(slot)) {
    if (!CheckEquipSmallOff()) _showSlotGrenadeCount = 0;
  } else if (!CheckEquip()) {
    _showSlotCount = 0;
  }
}

// Puts the pane into its blank state, so that a selection needs to switch on just what applies to
// it. It has to run before rows, perk and buttons are filled in, because it removes or hides them.
void ShopDetails::ResetUi() {
  for (const auto* button : {&_buyButton, &_equipButton, &_upgradeButton, &_testButton, &_buttonPreviewSet,
                             &_buttonSwitchSuit, &_skinEditButton, &_buyButtonSmall, &_equipButtonSmall,
                             &_upgradeButtonSmall})
    SetShown(*button, false);
  SetShown(_freeGo, false);
  SetShown(_battleRoyaleControls, false);
  if (_rarity) _rarity->GetGameObject().SetActive(false);
  if (_gridInfo) PropManager::DestroyAllChildren(&_gridInfo->GetTransform());
  if (_perkInfo) _perkInfo->GetGameObject().SetActive(false);
  // SelectGunSets writes its own skin id after this reset; other selections leave the value at -1.
  if (ShopCharacter* character = PreviewCharacter()) character->BattleRoyaleGunSkin = -1;
  // The attention animations: the equip one survives one further reset, the small one ten.
  if (_showSlotCount <= 0) ++_showSlotCount;
  // From 0 the count reaches 10 after ten resets and stays there. OnEquip writes 10 at once to end
  // it early, as it writes 1 to the other counter.
  if (_showSlotGrenadeCount <= 9) ++_showSlotGrenadeCount;
}

// Must come first in a selection: the Check methods read _currentSlot, and ResetUi would wipe
// widgets shown earlier. The ownership flag is stored so that ChangeBattleRoyaleGunRank can repeat
// the selection with the same arguments.
void ShopDetails::MakeCurrent(const std::string& key, bool owned, SlotReset* slot) {
  _currentSlot = platform::Ref<SlotReset>(slot);
  _currentPrefabName = key;
  _currentSlotHas = owned;
  ResetUi();
  // The item view may have hidden this block for the previous item.
  SetShown(_itemDetails, true);
}

// Does not test ownership or level; the callers decide whether a purchase is offered.
void ShopDetails::ShowBuy(const std::string& key, bool specials) {
  SetShown(_buyButton, true);
  if (_buyPrice) _buyPrice->SetPrice(Price::GetPrice(key), specials);
  // Until the tutorial is finished, the button is registered as its buy step together with the
  // item's key.
  if (!Training::Tutorial::IsFinished() && _buyButton)
    Training::TrainingElement::AddTrainingElement(_buyButton->GetGameObject(), Training::UIElement::ShopBuy, key);
}

// There are three outcomes: an owned item gets equip and upgrade whatever the player's level, an
// item within the level gets buy and perhaps a try, and a locked one gets no button.
void ShopDetails::ShowLevelledButtons(const std::string& key, bool owned, bool levelAllows) {
  if (owned) {
    CheckEquip();
    CheckUpgradeButtonOff();
    return;
  }
  if (!levelAllows) return;
  ShowBuy(key);
  // A try is offered outside battle for an item without a sale offer that is not paid in shards.
  if (!ModeController::IsInBattle && !UserItemSale::GetSale(key) && !PricedInShards(key) && Training::Tutorial::IsFinished()) {
    SetShown(_testButton, true);
    if (auto* timer = _testButton ? _testButton->GetGameObject().GetComponent<TestItemButton>() : nullptr) {
      const SlotReset* slot = _currentSlot.Get();
      // The try timer knows two kinds here, so whatever is not armor counts as a gun.
      timer->Type = slot && slot->GetItemType() == PrizeType::ARMOR ? PrizeType::ARMOR : PrizeType::GUN;
      // The item property counts slots from one and the timer from zero: a Slot of 1 becomes 0.
      timer->Slot = PropManager::GetItemInt(key, "Slot") - 1;
    }
  }
}

void ShopDetails::SetTitle(const std::string& text) {
  if (_title) _title->SetText(text);
}

// Ends with CheckRarity, which reads the current slot, so MakeCurrent has to have run for this
// item.
void ShopDetails::UpdateDescription(const std::string& text, bool showPad) {
  if (_descriptionLabel) _descriptionLabel->SetText(text);
  SetShown(_descriptionPad, showPad);
  CheckRarity();
}

// Taking the suit off makes sense just while one other than the default is worn.
void ShopDetails::ShowSwitchSuit() { SetShown(_buttonSwitchSuit, !UserSuits::Instance().IsDefaultSuit()); }

// Returns true when the button was switched off. A worn gun gives a disabled "0065", worn armor a
// live "0586" because a tap takes it off, and an item not worn a live "0064". Being in an upgrade
// slot disables the button in each case. For a slot that cannot be equipped the button is left
// untouched and the result is false.
bool ShopDetails::CheckEquip() {
  auto* equipable = dynamic_cast<ISlotEqupable*>(_currentSlot.Get());
  if (!equipable) return false;
  const bool equipped = equipable->IsEquiped();
  const bool armorOrSuit = IsArmorOrSuit(_currentSlot.Get());
  const bool off = IsInUpgradeSlot(_currentSlot.Get()) || (equipped && !armorOrSuit);
  ChangeButtonState(_equipButton, off);
  SetButtonLabel(_equipButton, !equipped ? "0064" : armorOrSuit ? "0586" : "0065");
  return off;
}

// Unlike CheckEquip, a worn consumable switches the button off, which matches OnEquip: it does not
// take consumables off.
bool ShopDetails::CheckEquipSmallOff() {
  auto* equipable = dynamic_cast<ISlotEqupable*>(_currentSlot.Get());
  if (!equipable) return false;
  const bool equipped = equipable->IsEquiped();
  const bool off = equipped || IsInUpgradeSlot(_currentSlot.Get());
  ChangeButtonState(_equipButtonSmall, off);
  SetButtonLabel(_equipButtonSmall, equipped ? "0065" : "0064");
  return off;
}

// Off at full level, and in battle for an item that is worn; an item not worn may still be
// upgraded in battle. The caption changes just for the full level, so the battle case keeps "0061"
// on a disabled button.
bool ShopDetails::CheckUpgradeButtonOff() {
  auto* levelled = dynamic_cast<SlotUpgradable*>(_currentSlot.Get());
  if (!levelled) return false;
  // A levelled slot need not be equipable; the result may be null and is tested before use.
  auto* equipable = dynamic_cast<ISlotEqupable*>(levelled);
  const bool full = levelled->IsFullUpgrade();
  const bool off = full || (ModeController::IsInBattle && equipable && equipable->IsEquiped());
  ChangeButtonState(_upgradeButton, off);
  SetButtonLabel(_upgradeButton, full ? "0729" : "0061");
  return off;
}

void ShopDetails::CheckUpgradeSmall() {
  auto* consumable = dynamic_cast<SlotConsumeGrenade*>(_currentSlot.Get());
  if (!consumable) return;
  // Health items have no upgrade, so the button is hidden, not greyed out. Either the item's
  // property or the slot itself can mark it as health.
  if (PropManager::GetItemString(_currentPrefabName, "type") == "Health" || consumable->IsHealth()) {
    SetShown(_upgradeButtonSmall, false);
    return;
  }
  const bool off = consumable->IsFullUpgrade() || (ModeController::IsInBattle && consumable->IsEquiped());
  ChangeButtonState(_upgradeButtonSmall, off);
}

void ShopDetails::CheckRarity() {
  auto* levelled = dynamic_cast<SlotUpgradable*>(_currentSlot.Get());
  if (!_rarity) return;
  // With three keys, ranks 0 to 2 are shown; a negative rank, a rank of 3 or a slot without levels
  // hides the label and keeps the array index in range.
  const bool shown = levelled && levelled->Rarity >= 0 && levelled->Rarity < static_cast<int>(RarityKeys.size());
  _rarity->GetGameObject().SetActive(shown);
  if (shown) _rarity->SetText(Text(RarityKeys[static_cast<size_t>(levelled->Rarity)]));
}

// Appends to the grid without clearing it. ResetUi must have emptied it before, or the rows of two
// items would stand together. The kind is a PrizeType passed as an integer.
void ShopDetails::CreateInfoParameters(const std::string& key, int level, int kind) {
  if (!_gridInfo) return;
  for (const InfoParameterData& data : InfoParameterData::GetUpgradeInfo(key, level, static_cast<PrizeType>(kind))) {
    if (!data.IsAvailableForShop()) continue;
    InfoParameterSlot* row = ModificationSlot::CreateRow(_gridInfo->GetTransform(), data);
    // The mark is an extra child with an empty text, added to rows whose data asks for a special
    // background.
    if (data.SpecialBackground) MenuPanelFactory::AddLabel(&row->GetGameObject(), "Highlight", "");
  }
}

// Shows a category with no item chosen: the character is reset, the heading and text come from the
// category, and the item widgets are blanked.
void ShopDetails::UpdateCategoryDescription(Category category) {
  ShopCharacter* character = PreviewCharacter();
  if (character) character->ResetModel();
  _category = category;
  const std::optional<CategoryKeys> keys = KeysOf(category);
  SetTitle(keys ? Text(keys->title) : "no title");
  if (_descriptionLabel) _descriptionLabel->SetText(keys ? Text(keys->description) : "no description");
  if (character && category == Category::BattleRoyal) {
    // Battle-royale goods are shown on a flying character, so the weapon in its hand is removed
    // first.
    character->DestroyModelWeapon();
    character->SetUpBattleRoyaleFly();
  }
  ResetUi();
  // With the slot empty, the buy, equip, upgrade and try handlers find nothing to act on until the
  // next selection.
  _currentSlot = {};
  if (_modelSwitcher) _modelSwitcher->SwitchByCategory(category);
  // Comes last because a display state change raised during the switch would run ModelSwitched,
  // which can hide the pad.
  SetShown(_descriptionPad, true);
}

void ShopDetails::ActivateItemDetails(bool activate) {
  // Showing the block again also returns the preview to the category stored by
  // UpdateCategoryDescription. It happens before the visibility is set, so that the requested
  // visibility wins over a layout change made by the switch.
  if (activate && _modelSwitcher) _modelSwitcher->SwitchByCategory(_category);
  SetShown(_itemDetails, activate);
}

void ShopDetails::SelectWeapon(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  if (_perkInfo) _perkInfo->SetupForGun(key);
  ShowSwitchSuit();
  const ShopItem* item = slot ? slot->Item() : nullptr;
  // Reaching the level is enough: an item with OpenLevel 5 opens at level 5. A slot without an
  // item counts as locked.
  const bool levelAllows = item && DataTransfer::UserData::Level >= item->OpenLevel;
  ShowLevelledButtons(key, owned, levelAllows);
  SetTitle(Text(key + "Title"));
  auto* levelled = dynamic_cast<SlotUpgradable*>(slot);
  // A slot that has no levels shows the figures of level 1.
  CreateInfoParameters(key, levelled ? levelled->UpgradeLevel() : 1, static_cast<int>(PrizeType::GUN));
  ShowWeapon(key);
  UpdateDescription(Text(key + "Description"), false);
  if (slot && slot->MySale()) {
    slot->CheckItemSale();
    CheckEquip();
  }
  CheckRarity();
  // UpdateDescription has just hidden the pad, which is wrong if the player is in the item view;
  // the remembered state restores that layout.
  ModelSwitched(_previousDisplayState, Category::Guns);
}

void ShopDetails::SelectArmor(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  ShowSwitchSuit();
  // The whole set can be previewed outside battle, except for pieces paid in shards.
  SetShown(_buttonPreviewSet, !ModeController::IsInBattle && !PricedInShards(key));
  const ShopItem* item = slot ? slot->Item() : nullptr;
  ShowLevelledButtons(key, owned, item && DataTransfer::UserData::Level >= item->OpenLevel);
  SetTitle(Text(key + "Title"));
  std::string description;
  // Perk and description belong to the set, not to the piece. A piece without a set gets an empty
  // description, and its perk block stays hidden.
  if (const auto set = SetOfItem(key)) {
    if (_perkInfo) _perkInfo->SetupForArmor(set->Key);
    description = Text(set->LocKey.Value);
  }
  auto* levelled = dynamic_cast<SlotUpgradable*>(slot);
  CreateInfoParameters(key, levelled ? levelled->UpgradeLevel() : 1, static_cast<int>(PrizeType::ARMOR));
  UpdateDescription(description, false);
  if (slot && slot->MySale()) {
    slot->CheckItemSale();
    CheckEquip();
  }
  CheckRarity();
}

// The required level is read from the item's properties here, not from the ShopItem, so it works
// without a slot item. Below that level no button is shown, even for an owned consumable.
void ShopDetails::SelectConsumable(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  ShowSwitchSuit();
  const bool levelAllows = DataTransfer::UserData::Level >= PropManager::GetItemInt(key, "LevelToOpen");
  if (levelAllows) {
    if (owned) {
      const bool off = CheckEquipSmallOff();
      // The tutorial step is attached just when the equip button can be tapped; a disabled one
      // would leave the player with nothing to press.
      if (!Training::Tutorial::IsFinished() && !off && _equipButtonSmall)
        Training::TrainingElement::AddTrainingElement(_equipButtonSmall->GetGameObject(), Training::UIElement::ShopEquip, key);
      CheckUpgradeSmall();
    }
    // Consumables can be bought again, so the buy button appears beside equip and upgrade for
    // owned ones too.
    SetShown(_buyButtonSmall, true);
    if (!Training::Tutorial::IsFinished() && _buyButtonSmall)
      Training::TrainingElement::AddTrainingElement(_buyButtonSmall->GetGameObject(), Training::UIElement::ShopBuySmall, key);
    if (_buySmallPrice) _buySmallPrice->SetPrice(Price::GetPrice(key), false);
  }
  const int packSize = PropManager::GetItemInt(key, "ShopCount");
  // A pack of 3 adds " x 3" to the title; a size of 1 or less adds nothing.
  SetTitle(Text(key + "Title") + (packSize > 1 ? " x " + std::to_string(packSize) : ""));
  auto* consumable = dynamic_cast<SlotConsumeGrenade*>(slot);
  const ShopItem* item = slot ? slot->Item() : nullptr;
  // Without a consumable slot the level falls back to 1, and without a slot item the kind falls
  // back to grenade.
  CreateInfoParameters(key, consumable ? consumable->UpgradeLevel() : 1,
                       static_cast<int>(item ? item->Type : PrizeType::GRENADE));
  ShowWeapon(key);
  UpdateDescription(Text(key + "Description"), false);
  CheckRarity();
  // Consumables use the weapons' layout rules, hence the Guns category.
  ModelSwitched(_previousDisplayState, Category::Guns);
}

void ShopDetails::SelectSkin(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  SetTitle(Text("0737"));
  UpdateDescription(Text("0738"), true);
  const ShopItem* item = slot ? slot->Item() : nullptr;
  // The player's own painted skin takes its own path: owned, it can be edited and equipped; not
  // owned, the buy button comes with a title and text that replace the two set above.
  if (item && item->ShopCategory == SlotSkin::SKIN_CUSTOM) {
    if (owned) {
      SetShown(_skinEditButton, true);
      CheckEquip();
    } else {
      ShowBuy(key);
      SetTitle(Text("0483"));
      UpdateDescription(Text("0790"), true);
    }
    Events::CustomSkinUpdate();
    // Leaves before SetSkin(key), which dresses the character in a ready-made skin; the painted
    // texture is applied by UpdateCustomSkin.
    return;
  }
  if (owned) CheckEquip();
  else if (item && DataTransfer::UserData::Level >= item->OpenLevel) ShowBuy(key);
  if (ShopCharacter* character = PreviewCharacter()) character->SetSkin(key);
}

// An emotion is shown by playing it on the character, after the model's skin has been reset. A
// locked one still plays, but without a button.
void ShopDetails::SelectEmotion(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  ShowSwitchSuit();
  const ShopItem* item = slot ? slot->Item() : nullptr;
  if (owned) CheckEquip();
  else if (item && DataTransfer::UserData::Level >= item->OpenLevel) ShowBuy(key);
  if (ShopCharacter* character = PreviewCharacter()) {
    character->ResetModelSkin();
    character->PlayEmotion(key);
  }
  SetTitle(Text("0739"));
  UpdateDescription(Text("0740"), true);
}

void ShopDetails::SelectSuit(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  SetTitle(Text("1360"));
  UpdateDescription(Text("1361"), true);
  const ShopItem* item = slot ? slot->Item() : nullptr;
  if (owned) CheckEquip();
  else if (item && DataTransfer::UserData::Level >= item->OpenLevel) ShowBuy(key);
  if (_modelSwitcher) _modelSwitcher->CheckSwitchAvailable(Category::Hero);
  // The suit is chosen by the item's numeric id, so a slot without an item leaves the character as
  // it is.
  if (ShopCharacter* character = PreviewCharacter(); character && item) character->SetUpSuit(item->id);
}

void ShopDetails::SelectFliers(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  ShowSwitchSuit();
  const ShopItem* item = slot ? slot->Item() : nullptr;
  if (owned) CheckEquip();
  else if (item && DataTransfer::UserData::Level >= item->OpenLevel) ShowBuy(key);
  const std::string kind = PropManager::GetItemString(key, "Slot");
  // For these goods the Slot property is a word, not a number. "Lines" puts a trail on the
  // character and "Fliers" shows a flier; with another value just the title and buttons are set.
  if (kind == "Lines") {
    if (_modelSwitcher) _modelSwitcher->SetShopTrail(key);
    UpdateDescription(Text("1146"), true);
  } else if (kind == "Fliers") {
    if (_modelSwitcher) _modelSwitcher->SetFlier(key);
    UpdateDescription(Text("1145"), true);
  }
  SetTitle(Text(key + "Title"));
}

// No level is tested: a set that is not owned can be bought at once. What is previewed is one
// weapon, picked by the set's weapon slot and the rank chosen with the rank buttons.
void ShopDetails::SelectGunSets(const std::string& key, bool owned, SlotReset* slot) {
  MakeCurrent(key, owned, slot);
  ShowSwitchSuit();
  SetShown(_battleRoyaleControls, true);
  if (owned) CheckEquip();
  else ShowBuy(key);
  SetTitle(Text(key + "GunSetTitle"));
  UpdateDescription(Text(key + "GunSetDescription"), true);
  const ShopItem* item = slot ? slot->Item() : nullptr;
  // The shop category of a gun set holds its weapon slot as a number. If it does not parse, or
  // BattleRoyaleGunOf is not installed, the weapon name is empty and the preview is left
  // unchanged.
  const auto weaponSlot = item ? platform::NumberText::ParseInt(item->ShopCategory) : std::nullopt;
  const std::string weapon = weaponSlot && BattleRoyaleGunOf ? BattleRoyaleGunOf(*weaponSlot, _battleRoyaleGunRank) : "";
  if (weapon.empty() || !item) return;
  if (ShopCharacter* character = PreviewCharacter()) {
    character->ResetModelSkin();
    // Written after MakeCurrent, whose reset sets it to -1, and before SetWeapon, so that it is in
    // place when the weapon is requested.
    character->BattleRoyaleGunSkin = item->id;
  }
  if (_modelSwitcher) {
    _modelSwitcher->SetWeapon(weapon);
    if (ModelItem* view = _modelSwitcher->ItemModel()) view->SpawnBattleRoyaleGunSkin(item->id);
  }
}

void ShopDetails::SelectMapBuilder(const std::string& key, bool owned) {
  if (owned) CheckEquip();
  else ShowBuy(key);
}

void ShopDetails::OnBuy() {
  SlotReset* slot = _currentSlot.Get();
  // The pane is refreshed just when Buy reports success; otherwise it stays as it was.
  if (slot && dynamic_cast<ISlot*>(slot)->Buy()) dynamic_cast<ISlot*>(slot)->SelectSlot();
}

// Serves the large and the small equip button. A tap ends both attention animations by moving
// their counters to the final values, even if nothing is equipped afterwards.
void ShopDetails::OnEquip() {
  _showSlotCount = 1;
  _showSlotGrenadeCount = 10;
  auto* equipable = dynamic_cast<ISlotEqupable*>(_currentSlot.Get());
  if (!equipable) return;
  if (!equipable->IsEquiped()) {
    equipable->Equip();
    return;
  }
  // An equipped consumable is not taken off here.
  if (dynamic_cast<SlotConsumeGrenade*>(equipable)) return;
  // Reached by worn armor and suits, because CheckEquip disables the button for other worn items.
  equipable->UnEquip();
}

void ShopDetails::OnUpgrade() {
  auto* levelled = dynamic_cast<SlotUpgradable*>(_currentSlot.Get());
  if (!levelled) return;
  // The next closing of any menu shows the upgraded item again, once.
  if (!_reselectOnMenuClose) {
    // The flag keeps a second tap from adding another listener while the first still waits for a
    // menu to close.
    _reselectOnMenuClose = true;
    platform::Ref<ShopDetails> self(this);
    // Slot 1 of the key sets this listener apart from others of the same pane, and the same key
    // removes it again. It holds a reference and checks it, since the pane may be gone when a menu
    // closes.
    MenuController::OnMenuClosed.Add(Listener<>(ListenerKey::Slot(this, 1), [self] {
      if (!self) return;
      // The flag and the listener are cleared before the slot is selected again, so a later
      // upgrade can register anew.
      self->_reselectOnMenuClose = false;
      MenuController::OnMenuClosed.Remove(ListenerKey::Slot(self.Get(), 1));
      self->OnSlotAppearanceChanged();
    }));
  }
  // Called after the listener is in place, so a menu that closes during the upgrade is noticed
  // too.
  levelled->Upgrade();
}

void ShopDetails::OnTestItem() {
  SlotReset* slot = _currentSlot.Get();
  // Both callbacks are installed from outside; without either one the button does nothing.
  if (!slot || !IsTestAvailable || !StartTest) return;
  // The try may end long after this call, so the callback holds a reference to the slot tried, not
  // to whichever is current by then, and checks it before use.
  platform::Ref<SlotReset> current(slot);
  auto reselect = [current] {
    if (current) dynamic_cast<ISlot*>(current.Get())->SelectSlot();
  };
  // The flag passed to both callbacks tells armor (true) from weapons (false).
  if (dynamic_cast<SlotWeapon*>(slot) && IsTestAvailable(_currentPrefabName, false))
    StartTest(_currentPrefabName, false, reselect);
  if (slot->GetItemType() == PrizeType::ARMOR && IsTestAvailable(_currentPrefabName, true))
    StartTest(_currentPrefabName, true, reselect);
}

void ShopDetails::OnSkinEdit() {
  if (auto* skin = dynamic_cast<SlotSkin*>(_currentSlot.Get())) skin->EditCustomSkin();
}

void ShopDetails::OpenSetPreview() {
  const auto set = SetOfItem(_currentPrefabName);
  if (!set) {
    platform::Log::Warning("shop: no armor set for {}", _currentPrefabName);
    return;
  }
  // The order matters: the menus are hidden before the preview window is opened, or HideAll would
  // act on the new window as well.
  if (MainScreenController* screen = MainScreenController::Instance()) screen->OnBattleChest();
  if (auto menus = MenuController::Instance()) menus->HideAll();
  MenuEvents::OpenMenuEvent(MenuType::PreviewObjectWindow,
                            std::make_shared<MenuParams>(std::vector<std::any>{TypeViewObject::Character, set->Key}));
}

void ShopDetails::SwitchSuit() {
  // Only the preview takes the suit off; the worn suit stays as saved.
  if (ShopCharacter* character = PreviewCharacter()) character->SwitchSuitToDefault();
  if (_category == Category::BattleRoyal) Events::BroadcastString("ClearArmor");
  // The slot is selected at once and again at the end of the frame, after the frame's remaining
  // work; the pane may be destroyed in between, which the reference check covers.
  OnSlotAppearanceChanged();
  platform::Ref<ShopDetails> self(this);
  PropManager::OnEndOfFrame(*this, [self] {
    if (self) self->OnSlotAppearanceChanged();
  });
}

// The rank stops at both ends: stepping down from 0 stays at 0. It is not reset between
// selections, so the next gun set opens at the same rank.
void ShopDetails::ChangeBattleRoyaleGunRank(int adder) {
  _battleRoyaleGunRank = std::clamp(_battleRoyaleGunRank + adder, 0, MaxBattleRoyaleGunRank);
  if (SlotReset* slot = _currentSlot.Get()) SelectGunSets(_currentPrefabName, _currentSlotHas, slot);
}

// Creates the pane and the preview side by side under the root, so hiding the pane's object does
// not hide the preview.
ShopDetails* ShopDetails::Build(platform::GameObject& root) {
  platform::GameObject* pane = platform::GameObject::Create("Details");
  pane->GetTransform().SetParent(&root.GetTransform(), false);
  auto* details = pane->AddComponent<ShopDetails>();
  platform::Ref<ShopDetails> self(details);
  details->_title = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(pane, "Title", ""));
  platform::GameObject* pad = platform::GameObject::Create("DescriptionPad");
  pad->GetTransform().SetParent(&pane->GetTransform(), false);
  details->_descriptionPad = platform::Ref<platform::GameObject>(pad);
  details->_descriptionLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(pane, "Description", ""));
  platform::GameObject* item = platform::GameObject::Create("Item");
  item->GetTransform().SetParent(&pane->GetTransform(), false);
  details->_itemDetails = platform::Ref<platform::GameObject>(item);
  details->_rarity = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(item, "Rarity", ""));
  platform::GameObject* rows = platform::GameObject::Create("Params");
  rows->GetTransform().SetParent(&item->GetTransform(), false);
  details->_gridInfo = platform::Ref<platform::GameObject>(rows);
  platform::GameObject* perk = platform::GameObject::Create("Perk");
  // The perk block hangs under the item block and disappears with it when the item view shows the
  // description.
  perk->GetTransform().SetParent(&item->GetTransform(), false);
  auto* perkInfo = perk->AddComponent<ShopPerkInfo>();
  perkInfo->_icon = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(perk, "Icon", ""));
  perkInfo->_labelDescription = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(perk, "Description", ""));
  platform::GameObject* armorPart = platform::GameObject::Create("Armor");
  armorPart->GetTransform().SetParent(&perk->GetTransform(), false);
  perkInfo->_armorPerkBlock = platform::Ref<platform::GameObject>(armorPart);
  perkInfo->_armorPerkHalfPower = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(armorPart, "Half", ""));
  perkInfo->_armorPerkFullPower = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(armorPart, "Full", ""));
  details->_perkInfo = platform::Ref<ShopPerkInfo>(perkInfo);
  // The stored tap handler copies the reference and the action, because it outlives this function;
  // capturing locals by reference there would leave it dangling.
  auto button = [&](const char* name, const char* text, std::function<void(ShopDetails&)> action) {
    platform::UIButton* made = MenuPanelFactory::AddButton(item, name, text, [self, action] {
      if (self) action(*self);
    });
    return platform::Ref<platform::UIButton>(made);
  };
  details->_buyButton = button("ButtonBuy", "Buy", [](ShopDetails& pane) { pane.OnBuy(); });
  details->_buyPrice = platform::Ref<PriceLabel>(PriceLabel::Create(details->_buyButton->GetGameObject(), "Price"));
  platform::GameObject* free = platform::GameObject::Create("Free");
  free->GetTransform().SetParent(&item->GetTransform(), false);
  details->_freeGo = platform::Ref<platform::GameObject>(free);
  details->_equipButton = button("ButtonEquip", "0064", [](ShopDetails& pane) { pane.OnEquip(); });
  details->_upgradeButton = button("ButtonUpgrade", "0061", [](ShopDetails& pane) { pane.OnUpgrade(); });
  details->_testButton = button("ButtonTest", "Try", [](ShopDetails& pane) { pane.OnTestItem(); });
  // Its caption counts down to the next try while tries are blocked.
  auto* tryTimer = details->_testButton->GetGameObject().AddComponent<TestItemButton>();
  // The same "Label" child that SetButtonLabel looks for.
  if (platform::Transform* caption = details->_testButton->GetTransform().Find("Label"))
    tryTimer->_label = platform::Ref<platform::UILabel>(caption->GetGameObject().GetComponent<platform::UILabel>());
  details->_buttonPreviewSet = button("ButtonPreviewSet", "Set", [](ShopDetails& pane) { pane.OpenSetPreview(); });
  details->_buttonSwitchSuit = button("ButtonSwitchSuit", "Suit", [](ShopDetails& pane) { pane.SwitchSuit(); });
  // The small buttons call the same handlers as the large ones; the handlers tell consumables
  // apart by the slot's type.
  details->_buyButtonSmall = button("ButtonBuySmall", "Buy", [](ShopDetails& pane) { pane.OnBuy(); });
  details->_buySmallPrice =
      platform::Ref<PriceLabel>(PriceLabel::Create(details->_buyButtonSmall->GetGameObject(), "Price"));
  details->_equipButtonSmall = button("ButtonEquipSmall", "0064", [](ShopDetails& pane) { pane.OnEquip(); });
  details->_upgradeButtonSmall = button("ButtonUpgradeSmall", "0061", [](ShopDetails& pane) { pane.OnUpgrade(); });
  details->_skinEditButton = button("ButtonSkinEdit", "Paint", [](ShopDetails& pane) { pane.OnSkinEdit(); });
  // Both rank buttons are children of this object, so ResetUi and SelectGunSets switch them
  // together.
  platform::GameObject* ranks = platform::GameObject::Create("BattleRoyaleControls");
  ranks->GetTransform().SetParent(&item->GetTransform(), false);
  details->_battleRoyaleControls = platform::Ref<platform::GameObject>(ranks);
  MenuPanelFactory::AddButton(ranks, "ButtonRankUp", ">", [self] {
    if (self) self->ChangeBattleRoyaleGunRank(1);
  });
  MenuPanelFactory::AddButton(ranks, "ButtonRankDown", "<", [self] {
    if (self) self->ChangeBattleRoyaleGunRank(-1);
  });
  details->_modelSwitcher = platform::Ref<ModelSwitcher>(BuildPreview(root));
  // Runs after the widgets and the preview are connected, so the pane starts blank and the
  // character's gun skin is reset as well.
  details->ResetUi();
  return details;
}

// Builds the preview tree: the stand with the character, the item view, the turning area and two
// switch buttons, with the switcher on the parent object.
ModelSwitcher* ShopDetails::BuildPreview(platform::GameObject& root) {
  platform::GameObject* preview = platform::GameObject::Create("Preview");
  preview->GetTransform().SetParent(&root.GetTransform(), false);
  auto* switcher = preview->AddComponent<ModelSwitcher>();
  // The character stands on a node of the shop's size; its fliers and trails turn that node.
  platform::GameObject* stand = platform::GameObject::Create("Hero");
  stand->GetTransform().SetParent(&preview->GetTransform(), false);
  stand->GetTransform().SetLocalScale(glm::vec3(ShopCharacter::HERO_SHOP_SIZE));
  platform::GameObject* model = platform::GameObject::Create("Model");
  model->GetTransform().SetParent(&stand->GetTransform(), false);
  switcher->_characterModel = platform::Ref<ShopCharacter>(model->AddComponent<ShopCharacter>());
  platform::GameObject* item = platform::GameObject::Create("Item");
  item->GetTransform().SetParent(&preview->GetTransform(), false);
  switcher->_itemModel = platform::Ref<ModelItem>(item->AddComponent<ModelItem>());
  // The touch area in front of the character turns it about the vertical axis.
  platform::GameObject* touch = platform::GameObject::Create("Rotator");
  touch->GetTransform().SetParent(&preview->GetTransform(), false);
  auto* rotator = touch->AddComponent<CharRotator>();
  // The rotator is given the stand, not the model, so the character turns along with its parent
  // node.
  rotator->_object = platform::Ref<platform::GameObject>(stand);
  platform::Ref<ModelSwitcher> self(switcher);
  switcher->_switchButton = platform::Ref<platform::UIButton>(MenuPanelFactory::AddButton(preview, "ButtonSwitch", "View", [self] {
    if (self) self->OnSwitch();
  }));
  switcher->_switchArmorButton =
      platform::Ref<platform::UIButton>(MenuPanelFactory::AddButton(preview, "ButtonSwitchArmor", "Armor", [self] {
        if (self) self->OnSwitchArmor();
      }));
  return switcher;
}
