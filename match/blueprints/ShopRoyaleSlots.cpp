/*
 * Builds and registers the shop's flier and gun-set slots, and hands the shop preview callbacks
 * into the battle-royale code. RegisterShopRoyale has to run before the shop loads these templates
 * or uses the callbacks. Init then reads icon, ownership and worn state for the slot's item.
 * Buying and equipping write to BattleRoyaleEquipData or GunSetManager, which hold the lasting
 * state; the slot's own Has is a copy taken in Init and set by hand after a purchase.
 */
#include "match/blueprints/ShopRoyaleSlots.h"

#include <optional>
#include <string>

#include "core/PropManager.h"
#include "match/BlueprintController.h"
#include "match/battleroyale/FlightObjects.h"
#include "match/blueprints/BattleRoyaleEquipData.h"
#include "match/blueprints/GunSetManager.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "shop/ShopCharacter.h"
#include "ui/MenuPanelFactory.h"
#include "ui/ShopMenu.h"
#include "ui/shop/ShopDetails.h"
#include "shop/ISlotEqupable.h"
#include "ui/shop/ShopSlot.h"

class SlotFliers : public SlotReset, public ISlotEqupable {
 public:
  static constexpr const char* IconFolder = "bricons/";
  // The rarity frames: one child per game-data "Rank", only the item's own shown.
  platform::Ref<platform::GameObject> _parentRarity;

  void Init() override;
  void SelectSlot() override;
  void OnBuy() override;
  void Equip() override;
  // Passes straight to the base slot; the equipment store is not told from here.
  void UnEquip() override { SlotReset::UnEquip(); }
  bool IsEquiped() const override;
  PrizeType GetItemType() const override;
};

class SlotGunSet : public SlotReset, public ISlotEqupable {
 public:
  void Init() override;
  void SelectSlot() override;
  void OnBuy() override;
  void Equip() override;
  void UnEquip() override { SlotReset::UnEquip(); }
  bool IsEquiped() const override;
  PrizeType GetItemType() const override { return PrizeType::BR_GUN_SET; }
};

namespace {

constexpr int kRarities = 5;

// The rarity labels are named "0" to "4", and Init finds the right one by comparing that name with
// the item's rank. All start hidden, so a slot without an item shows none.
void BuildFlierSlot(platform::GameObject& root) {
  auto* slot = root.AddComponent<SlotFliers>();
  SlotReset::BuildWidgets(root);
  platform::GameObject* rarity = platform::GameObject::Create("Rarity");
  rarity->GetTransform().SetParent(&root.GetTransform(), false);
  for (int rank = 0; rank < kRarities; ++rank)
    MenuPanelFactory::AddLabel(rarity, std::to_string(rank), "Rank " + std::to_string(rank))->GetGameObject().SetActive(false);
  slot->_parentRarity = platform::Ref<platform::GameObject>(rarity);
  root.SetActive(false);
}

void BuildGunSetSlot(platform::GameObject& root) {
  root.AddComponent<SlotGunSet>();
  SlotReset::BuildWidgets(root);
  root.SetActive(false);
}

}  // namespace

// The names appended to the folder are the keys the templates are loaded by. The callbacks fetch
// the managers when called, not now, so registering creates neither of them.
void RegisterShopRoyale() {
  const std::string folder(ShopMenu::SlotTemplateFolder);
  platform::Resources::RegisterTemplate(folder + "SlotFliers", &BuildFlierSlot);
  platform::Resources::RegisterTemplate(folder + "SlotGunSet", &BuildGunSetSlot);
  ShopCharacter::SpawnGunSet = [](const std::string& weapon, platform::Transform* where, int32_t setId) {
    GunSetManager::Instance().SpawnGunSet(weapon, where, setId);
  };
  ShopCharacter::FlierShopSetup = [](platform::GameObject& flier) -> std::optional<ShopCharacter::FlierPlacement> {
    const auto* parashute = flier.GetComponentInChildren<BattleRoyale::Parashute>(true);
    // A flier without a Parashute component has no shop placement, and the caller gets an empty
    // optional.
    if (!parashute) return std::nullopt;
    return ShopCharacter::FlierPlacement{parashute->setupForShop.position, parashute->setupForShop.Scale()};
  };
  ShopDetails::BattleRoyaleGunOf = [](int slot, int rank) {
    const BattleRoyale::Item* gun = BlueprintController::Instance().GetItem(PrizeType::GUN, slot, rank);
    // An empty name means that no gun exists for this slot and rank.
    return gun ? gun->name : std::string();
  };
}

void SlotFliers::Init() {
  SlotReset::Init();
  if (!item_) return;
  ShowIcon(IconFolder + item_->ItemId);
  if (_parentRarity) {
    // The rank is compared as text: rank 3 shows the child named "3" and hides the other four. A
    // rank outside 0 to 4 hides all of them.
    const std::string rank = std::to_string(PropManager::GetItemInt(item_->ItemId, "Rank"));
    platform::Transform& frames = _parentRarity->GetTransform();
    for (int i = 0; i < frames.ChildCount(); ++i) {
      platform::GameObject& frame = frames.GetChild(i)->GetGameObject();
      frame.SetActive(frame.Name() == rank);
    }
  }
  Has = BattleRoyaleEquipData::Instance().IsUserHaveItem(item_->id);
  if (_equipFrame) _equipFrame->SetActive(IsEquiped());
}

// Only the LINES category counts as a trail; everything else, an empty slot included, is reported
// as a parachute.
PrizeType SlotFliers::GetItemType() const {
  if (item_ && item_->ShopCategory == BattleRoyaleEquipData::LINES) return PrizeType::FLY_TRAIL;
  return PrizeType::FLY_PARASHUTE;
}

void SlotFliers::SelectSlot() {
  BaseSelect();
  if (Details) Details->SelectFliers(PrefabName, Has, this);
  UpdateSlotAppearance();
  // A trail shows on the character in its falling pose.
  ShopCharacter* character = Details ? Details->PreviewCharacter() : nullptr;
  if (character && item_ && item_->ShopCategory == BattleRoyaleEquipData::LINES) character->SetUpBattleRoyaleFly();
}

void SlotFliers::OnBuy() {
  BattleRoyaleEquipData::Instance().AddItem(item_->id);
  Has = true;
  // Bought is worn: the price goes and the frame shows.
  UpdateSlotAppearance();
}

void SlotFliers::Equip() {
  // The store changes first, so that IsEquiped already gives the new answer while the base slot's
  // Equip runs.
  BattleRoyaleEquipData::Instance().Equip(item_->id);
  SlotReset::Equip();
}

bool SlotFliers::IsEquiped() const { return item_ && BattleRoyaleEquipData::Instance().IsItemEquip(item_->id); }


void SlotGunSet::Init() {
  SlotReset::Init();
  if (!item_) return;
  ShowIcon(item_->ResourcePath);
  Has = GunSetManager::Instance().IsPurchased(item_->id);
  if (_equipFrame) _equipFrame->SetActive(IsEquiped());
}

void SlotGunSet::SelectSlot() {
  BaseSelect();
  if (Details) Details->SelectGunSets(PrefabName, Has, this);
}

void SlotGunSet::OnBuy() {
  GunSetManager::Instance().AddGunSet(item_->id);
  // AddGunSet only records the purchase, so wearing the set needs this second call.
  GunSetManager::Instance().EquipGunSet(item_->id);
  Has = true;
  UpdateSlotAppearance();
}

void SlotGunSet::Equip() {
  // As with fliers, the manager is updated before the base slot.
  GunSetManager::Instance().EquipGunSet(item_->id);
  SlotReset::Equip();
}

bool SlotGunSet::IsEquiped() const { return item_ && GunSetManager::Instance().IsEquipped(item_->id); }
