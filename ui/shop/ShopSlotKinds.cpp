/*
 * Turns shop items into slots the player can look at, buy and wear. Ownership, levels and the worn
 * state live in the user-data singletons. Has and upgradeLevel are only copies held by the slot,
 * so gun and consumable slots read them again after a purchase and gun slots also when selected.
 * Init takes the item's data first and draws the slot from it, while SelectSlot hands the result
 * to the details pane. Skin and emotion slots also need BuildPreview to have run before Init,
 * because their models are placed under the point it creates.
 */
#include "ui/shop/ShopSlotKinds.h"

#include <array>
#include <span>

#include "core/PropManager.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resource/Resources.h"
#include "platform/data/NumberText.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextFormat.h"
#include "rewards/GunSale.h"
#include "rewards/ModificationController.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "shop/ShopCharacter.h"
#include "server/library/SkinType.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserEmotions.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/WeaponData.h"
#include "tasks/SoftTaskController.h"
#include "ui/EmotionController.h"
#include "ui/Inventory.h"
#include "ui/SkinEditor.h"
#include "ui/shop/PriceLabel.h"
#include "ui/shop/ShopDetails.h"

namespace {

constexpr int16_t BeeGrenadeId = 9;
// Slot previews face the player, slightly turned.
constexpr float PreviewTurnDegrees = 200.0f;

platform::GameObject* AddModelPoint(platform::GameObject& slot) {
  platform::GameObject* point = platform::GameObject::Create("ModelPoint");
  point->GetTransform().SetParent(&slot.GetTransform(), false);
  return point;
}
constexpr int16_t HamstersId = 1;

// The loadout slot (0 to 4) of a gun by its game-data "Slot".
int GunSlotOf(const std::string& weapon) { return PropManager::GetItemInt(weapon, "Slot") - 1; }

}  // namespace

// ---- guns ----

void SlotWeapon::ReadRecord() {
  // No record means the gun is not owned, and its level then falls back to 0.
  const auto* record = item_ ? UserWeapons::Instance().GetItemByName(item_->ItemId) : nullptr;
  Has = record != nullptr;
  upgradeLevel = record ? record->Level : 0;
}

void SlotWeapon::Init() {
  SlotUpgradable::Init();
  if (!item_) return;
  ReadRecord();
  // Shop categories count from 1 and loadout slots from 0, so category "3" gives 2. Text that is
  // not a number counts as 1 and gives 0.
  _numberSlot = platform::NumberText::ParseInt(item_->ShopCategory).value_or(1) - 1;
  if (Has) SetModification();
  else if (_priceLabel) _priceLabel->GetGameObject().SetActive(true);
  SetRarity();
  CheckItemSale();
  UpdateSlotAppearance();
  // Comes last because it may open the details pane and the upgrade menu, which need the ownership
  // and level read above.
  CheckFinishedUpgrade();
}

// The purchase is stored before the record is read, so the level is that of the new gun.
// SelectSlot reads the record once more and refills the details pane with the slot now owned.
void SlotWeapon::OnBuy() {
  WeaponData::Buy(PrefabName);
  ReadRecord();
  Has = true;
  SetModification();
  SelectSlot();
}

// During a battle the choice goes only to Inventory, and the method returns before the stored
// loadout is changed or saved. Outside a battle a rented gun is put on through its rent, and an
// owned one through the loadout.
void SlotWeapon::Equip() {
  if (ModeController::IsInBattle) {
    Inventory::AddToEquipInBattle(PrefabName);
    SlotReset::Equip();
    return;
  }
  if (const auto sale = MySale()) {
    UserItemSale::EquipSale(sale->itemId);
  } else {
    WeaponData::Equip(PrefabName, true);
    // A gun rent held in the same loadout slot gives way to the bought gun.
    GunSale::UnequipBySlot(_numberSlot);
  }
  SlotReset::Equip();
  UserWeapons::Instance().SaveData();
}

void SlotWeapon::UnEquip() {
  Inventory::RemoveFromEquipInBattle(PrefabName);
  // Without force the loadout keeps the weapon in its slot: a slot is never left empty here.
  WeaponData::UnEquip(_numberSlot, false);
  SlotReset::UnEquip();
}

// Answers from the most immediate source to the most lasting: the choice for the next round, then
// this gun's own rent, then other rents, then the stored loadout. The first one that settles the
// question wins, so changing the order changes which frame is shown.
bool SlotWeapon::IsEquiped() const {
  if (PrefabName.empty()) return false;
  if (Inventory::IsEquippedForNextRound(PrefabName)) return true;
  // Another gun is already chosen for this loadout slot in the next round, so the stored loadout
  // no longer counts.
  if (Inventory::IsEquippedForNextRound(GunSlotOf(PrefabName))) return false;
  if (const auto sale = MySale()) return sale->equipped();
  // An equipped rent covers the bought gun of the same loadout slot: with _numberSlot 2, a rent
  // whose "Slot" is 3 makes this false.
  for (const std::shared_ptr<GunSale>& rent : GunSale::GetAllEquippedRents())
    if (GunSlotOf(rent->itemId) == _numberSlot) return false;
  const WeaponData::Slots& slots = WeaponData::Instance().userWeapons;
  // The range is checked before the cast, since a category of "0" gives -1, which would become a
  // huge index.
  return _numberSlot >= 0 && _numberSlot < WeaponData::SLOTS_COUNT && slots[static_cast<size_t>(_numberSlot)] == PrefabName;
}

void SlotWeapon::SelectSlot() {
  BaseSelect();
  ReadRecord();
  if (Details) Details->SelectWeapon(PrefabName, Has, this);
}

// Uses the ownership already held by the slot, where SelectSlot reads the record first.
void SlotWeapon::SetShopDetails() {
  BaseSelect();
  if (Details) Details->SelectWeapon(PrefabName, Has, this);
}

void SlotWeapon::UpdateSlotAppearance() {
  SlotUpgradable::UpdateSlotAppearance();
  // Must follow the base call, which shows the price of an item that is not owned; a rented gun is
  // exactly that.
  if (MySale() && _priceLabel) _priceLabel->GetGameObject().SetActive(false);
}

// ---- consumables ----

void SlotConsumeGrenade::ReadRecord() {
  // Ownership and level are asked for separately, so a record can supply a level even when
  // HaveItem says no.
  const auto* record = UserConsumables::Instance().GetItem(_consumableId);
  Has = UserConsumables::Instance().HaveItem(_consumableId);
  upgradeLevel = record ? record->Level : 0;
}

void SlotConsumeGrenade::Init() {
  SlotUpgradable::Init();
  if (!item_) return;
  _isHealth = item_->Type == PrizeType::HEALTH;
  _consumableId = item_->id;
  ReadRecord();
  // A missing or zero count still sells one piece. With a ShopCount of 3 the label reads "*3" and
  // OnBuy adds 3.
  _buyCount = std::max(1, PropManager::GetItemInt(PrefabName, "ShopCount"));
  if (Has && !_isHealth) SetModification();
  if (_priceLabel) _priceLabel->GetGameObject().SetActive(!ModificationController::IsItemInAnySlot(PrefabName));
  if (platform::UILabel* count = LabelOf("Count")) {
    count->GetGameObject().SetActive(true);
    count->SetText("*" + std::to_string(_buyCount));
  }
  SetRarity();
  CheckFinishedUpgrade();
  // Opens UpdateSlotAppearance, which does nothing until the id and the record have been read. A
  // slot without an item never gets here.
  _isInitialized = true;
}

void SlotConsumeGrenade::OnBuy() {
  UserConsumables::Instance().IncreaseItemAmount(_consumableId, _buyCount);
  // Each purchase moves the task on by 1, however many pieces it brought.
  if (_consumableId == BeeGrenadeId) SoftTaskController::ProgressTask(SoftTask::Type::BuyBeeGrenade, 1);
  if (_consumableId == HamstersId) SoftTaskController::ProgressTask(SoftTask::Type::BuyHamsters, 1);
  UpdateSlotAppearance();
  ReadRecord();
  if (Has && !_isHealth) SetModification();
}

void SlotConsumeGrenade::Equip() {
  // Equip takes a span of ids, so the single id is wrapped in an array that lives until the call
  // returns.
  const std::array<int16_t, 1> ids{_consumableId};
  ConsumableData::Instance().Equip(std::span<const int16_t>(ids));
  SelectSlot();
}

void SlotConsumeGrenade::UnEquip() {
  ConsumableData::Instance().UnEquip(_consumableId);
  SelectSlot();
}

bool SlotConsumeGrenade::IsEquiped() const { return ConsumableData::Instance().IsEquipped(_consumableId); }

void SlotConsumeGrenade::SelectSlot() {
  BaseSelect();
  if (Details) Details->SelectConsumable(PrefabName, Has, this);
}

void SlotConsumeGrenade::SetShopDetails() { SelectSlot(); }

void SlotConsumeGrenade::UpdateSlotAppearance() {
  if (!_isInitialized) return;
  // Calls SlotReset directly and so passes over the SlotUpgradable version.
  SlotReset::UpdateSlotAppearance();
  ReadRecord();
  if (Has && !_isHealth) SetModification();
}

// ---- skins, custom skins and suits ----

bool SlotSkin::TrySetSkinDataByCategory() {
  const int16_t id = item_->id;
  // Cleared first so that nothing remains from an earlier item when Init runs again.
  _material = nullptr;
  _modelPath = ModelPath;
  if (item_->ShopCategory == SKIN_CUSTOM) {
    Has = UserSkinsCustom::Instance().HaveItem(id);
    item_->ResourcePath = UserSkinsCustom::Instance().GetStringTexture(id);
    _material = UserCustomization::GetUglyMaterialSkin(item_->ResourcePath);
    return true;
  }
  if (item_->ShopCategory == SKIN_SUIT) {
    Has = UserSuits::Instance().HaveItem(id);
    item_->ResourcePath = UserSuits::Instance().GetSuitObjectPath(id);
    _modelPath = item_->ResourcePath;
    _material = UserCustomization::GetUglyMaterialSkin(UserCustomization::Instance().GetUglyNameCurrentSkin());
    return true;
  }
  // A simple skin priced 0 counts as owned.
  Has = UserSkins::Instance().HaveItem(id) || Price::GetPrice(item_->ItemId).Value == 0;
  CheckItemSale();
  item_->ResourcePath = UserSkins::GetSkinMaterialPath(id);
  _material = platform::MaterialLibrary::Load(item_->ResourcePath);
  return !item_->ResourcePath.empty();
}

void SlotSkin::Init() {
  SlotReset::Init();
  Has = false;
  if (!item_ || !TrySetSkinDataByCategory()) return;
  UpdateSlotAppearance();
  if (IsSuitPage()) {
    if (_suitImage) {
      _suitImage->textureName = UserSuits::Instance().GetSuitIconPath(item_->id);
      _suitImage->GetGameObject().SetActive(true);
    }
    return;
  }
  ShowModel();
}

platform::GameObject* SlotSkin::Model() const {
  if (!_modelPoint || _modelPoint->GetTransform().ChildCount() == 0) return nullptr;
  return &_modelPoint->GetTransform().GetChild(0)->GetGameObject();
}

// The model is created once and kept; a later Init only changes its material.
void SlotSkin::ShowModel() {
  if (!_modelPoint) return;
  platform::GameObject* model = Model();
  if (!model) {
    model = PropManager::InstantiateGO(_modelPath, &_modelPoint->GetTransform(), {0.0f, 48.0f, 0.0f},
                                       {0.0f, PreviewTurnDegrees, 0.0f}, glm::vec3(50.0f));
    if (!model) return;
    // The new model takes the slot's layer, children included.
    PropManager::SetLayerRecursively(model, GetGameObject().Layer());
  }
  if (auto* renderer = model->GetComponentInChildren<platform::Renderer>(true)) renderer->SetSharedMaterial(_material);
}

void SlotSkin::BuildPreview(platform::GameObject& root) {
  if (auto* slot = root.GetComponent<SlotSkin>()) {
    slot->_modelPoint = platform::Ref<platform::GameObject>(AddModelPoint(root));
    platform::GameObject* image = platform::GameObject::Create("SuitImage");
    image->GetTransform().SetParent(&root.GetTransform(), false);
    slot->_suitImage = platform::Ref<platform::UITexture>(image->AddComponent<platform::UITexture>());
    image->SetActive(false);
  }
  // The template is shared by all skin slots, so it is registered only if it cannot be loaded yet.
  // Its MeshRenderer is the one ShowModel looks for when it sets the material.
  if (platform::Resources::LoadTemplate(ModelPath)) return;
  platform::Resources::RegisterTemplate(ModelPath, [](platform::GameObject& character) {
    platform::GameObject* mesh = platform::GameObject::Create("Standart_Mesh");
    mesh->GetTransform().SetParent(&character.GetTransform(), false);
    mesh->AddComponent<platform::MeshRenderer>();
  });
}

PrizeType SlotSkin::GetItemType() const {
  if (IsSuitPage()) return PrizeType::SUIT;
  return item_ && item_->ShopCategory == SKIN_CUSTOM ? PrizeType::CUSTOM_SKIN : PrizeType::SKIN;
}

bool SlotSkin::IsEquiped() const {
  if (PrefabName.empty() || !item_) return false;
  const SkinType kind = item_->ShopCategory == SKIN_CUSTOM ? SkinType::Custom
                        : item_->ShopCategory == SKIN_SUIT ? SkinType::Suite
                                                           : SkinType::Simple;
  const auto& state = UserCustomization::Instance().State();
  // Both kind and id must match, because the kinds number their items separately: wearing custom
  // skin 5 does not mark simple skin 5 as worn.
  return state.Type() == kind && state.SkinId() == item_->id;
}

// A simple skin is put on as soon as it is bought. Custom skins and suits are only added, a custom
// one starting from the default drawing.
void SlotSkin::OnBuy() {
  Has = true;
  if (item_->ShopCategory == SKIN_CUSTOM) {
    UserSkinsCustom::Instance().AddSkin(item_->id, std::string(UserSkinsCustom::DEFAULT_SKIN_DATA));
  } else if (item_->ShopCategory == SKIN_SUIT) {
    UserSuits::Instance().AddSuit(item_->id);
  } else {
    UserSkins::Instance().AddSkin(item_->id);
    UserSkins::Instance().Equip(item_->id);
  }
}

void SlotSkin::Equip() {
  if (item_->ShopCategory == SKIN_CUSTOM) UserSkinsCustom::Instance().Equip(item_->id);
  else if (item_->ShopCategory == SKIN_SUIT) UserSuits::Instance().Equip(item_->id);
  else UserSkins::Instance().Equip(item_->id);
  SlotReset::Equip();
}

// Something is always worn, so taking off means putting on a default: the default suit for suits,
// the default simple skin for simple and custom skins alike.
void SlotSkin::UnEquip() {
  if (IsSuitPage()) UserSuits::Instance().Equip(UserSuits::DEFAULT_SUIT);
  else UserSkins::Instance().Equip(UserSkins::DEFAULT_SKIN_ID);
  SelectSlot();
}

void SlotSkin::SelectSlot() {
  BaseSelect();
  if (!Details) return;
  if (IsSuitPage()) Details->SelectSuit(PrefabName, Has, this);
  else Details->SelectSkin(PrefabName, Has, this);
}

void SlotSkin::EditCustomSkin() {
  // The editor gets the skin through this static field, so it is set before opening.
  SkinEditorController::SkinId = item_->id;
  SkinEditorLoader::Open();
}

// ---- emotions ----

void SlotEmotion::Init() {
  if (!_character) {
    SlotReset::Init();
    if (!item_) return;
    Has = UserEmotions::Instance().HaveItem(item_->id);
    UpdateSlotAppearance();
    if (!_modelPoint) return;
    platform::GameObject* hero = PropManager::InstantiateGO(CharacterPath, &_modelPoint->GetTransform(), glm::vec3(0.0f),
                                                            {0.0f, PreviewTurnDegrees, 0.0f}, glm::vec3(1.0f));
    if (!hero) return;
    PropManager::SetLayerRecursively(hero, _modelPoint->Layer());
    _character = platform::Ref<ShopCharacter>(_modelPoint->GetComponentInChildren<ShopCharacter>(true));
    if (!_character) return;
  }
  if (item_) _character->PlayEmotion(item_->ItemId);
}

ShopCharacter* SlotEmotion::Character() const { return _character.Get(); }

void SlotEmotion::BuildPreview(platform::GameObject& root) {
  auto* slot = root.GetComponent<SlotEmotion>();
  if (slot) slot->_modelPoint = platform::Ref<platform::GameObject>(AddModelPoint(root));
  if (platform::Resources::LoadTemplate(CharacterPath)) return;
  platform::Resources::RegisterTemplate(CharacterPath, [](platform::GameObject& hero) {
    platform::GameObject* model = platform::GameObject::Create("Model");
    model->GetTransform().SetParent(&hero.GetTransform(), false);
    // ShopCharacter must be part of the template, since Init finds the character by that
    // component.
    model->AddComponent<ShopCharacter>()->equipWeapon = false;
  });
}

void SlotEmotion::SelectSlot() {
  BaseSelect();
  if (Details) Details->SelectEmotion(PrefabName, Has, this);
}

void SlotEmotion::OnBuy() {
  Has = true;
  if (auto emotions = EmotionController::Instance()) emotions->UpdateEmotions();
  SelectSlot();
  UserEmotions::Instance().AddEmotion(item_->id);
}

void SlotMapBuilder::SelectSlot() {
  BaseSelect();
  // Passes no slot, unlike the other kinds, so the pane has only the name and ownership to work
  // with.
  if (Details) Details->SelectMapBuilder(PrefabName, Has);
}

void SlotUnavailable::Init() {
  SlotReset::Init();
  if (!item_) return;
  GetGameObject().SetName(ObjectName);
  if (platform::UILabel* level = LabelOf("Level")) {
    // The localized text comes first, then the level: an OpenLevel of 12 ends the label with "
    // 12".
    level->SetText(platform::TextFormat::Format("{0} {1}", platform::Localization::Get("0400"), item_->OpenLevel));
    level->GetGameObject().SetActive(true);
  }
  ShowIcon(item_->ResourcePath);
}
