/*
 * Decides whether a touched pickup is worth taking and gives its content to the local player. A
 * touch by the living own avatar goes through UseItem to the method for the pickup's kind, which
 * checks what the player already has, gives the item and finishes in RemoveEverywhere, directly or
 * by way of EndPickup. Returning before that leaves the pickup active for another touch. For
 * armor, guns and consumables, ItemKey decides what is given; isActive blocks a second taking.
 */
#include "match/battleroyale/PickupHolder.h"

#include <array>
#include <optional>

#include "combat/Ammo.h"
#include "combat/ArmorController.h"
#include "combat/ArmorItem.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "match/BlueprintController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleItem.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Localization.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/SceneObjectInstantiater.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/WeaponData.h"
#include "tasks/SoftTaskController.h"

namespace BattleRoyale {
namespace {
constexpr const char* kStartGrenadeKey = "BR_weapon_260";
constexpr const char* kAmmoBoxKey = "box_weapon";
constexpr const char* kBall = "Basketball";
constexpr int16_t kStartGrenadeConsumable = 1 + 3;
constexpr int16_t kThreePartConsumable = 4 + 1;
constexpr int16_t kOtherConsumable = 2 + 1;
// The same id as kStartGrenadeConsumable (1 + 3 = 4): while the player holds that consumable, one
// of the kOtherConsumable kind is added but not equipped.
constexpr int16_t kHeldConsumableBlockingEquip = 4;

// Empty parts are kept and the result has at least one part: "a__b" gives "a", "" and "b", and
// empty text gives one empty string.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A key without a record counts as no grenade.
bool IsGrenade(std::string_view key) {
  const platform::GameDataRecord* record = PropManager::FindItem(key);
  return record && record->Schema() == "Grenades";
}

// The armor catalogue of the current mode (the battle-royale pieces in this mode).
std::optional<ArmorSystem::ArmorItem> FindArmor(const std::string& key) {
  for (const ArmorSystem::ArmorItem& item : ArmorController::AllArmor()) {
    if (item.ItemId == key) return item;
  }
  return std::nullopt;
}

void ShowRefusal(const char* key) {
  PropManager::SendGlobalMessage(platform::Localization::Get(key), PickupHolder::MESSAGE_SECONDS);
}

void GiveConsumable(int16_t id, bool equip) {
  // The amount is raised first, so the player already owns the item when it is equipped.
  UserConsumables::Instance().IncreaseItemAmount(id, 1);
  if (equip) {
    const std::array<int16_t, 1> ids{id};
    ConsumableData::Instance().Equip(ids);
  }
}
}  // namespace

// Armor names put the set before the piece and keys put it after: "Iron_hand" becomes "Arms_Iron",
// and "Iron_leg_2" becomes "Legs_Iron", as parts after the second are dropped. A name with no
// underscore or an unknown piece is returned whole.
std::string PickupHolder::KeyFromName(std::string_view objectName, GroupBonus kind) {
  if (kind == GroupBonus::ARMOR) {
    const std::vector<std::string> parts = Split(objectName, '_');
    if (parts.size() < 2) return std::string(objectName);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kParts{
        {{"head", "Head"}, {"body", "Body"}, {"hand", "Arms"}, {"leg", "Legs"}}};
    for (const auto& [piece, word] : kParts) {
      if (parts[1] == piece) return std::string(word) + "_" + parts[0];
    }
    return std::string(objectName);
  }
  // Other kinds keep what stands between the first slash and the next: "Consumbles/abc" gives
  // "abc", and "a/b/c" gives "b". Without a slash the name is the key.
  const size_t slash = objectName.find('/');
  if (slash == std::string_view::npos) return std::string(objectName);
  const std::vector<std::string> parts = Split(objectName, '/');
  return parts[1];
}

void PickupHolder::Start() {
  // A key set before Start wins over the one read from the name.
  if (ItemKey.empty()) ItemKey = KeyFromName(GetGameObject().Name(), type);
}

void PickupHolder::OnTriggerEnter(platform::Collider& other) {
  // The collider may belong to a child of the avatar, so the player is looked for up the
  // hierarchy. Other players' avatars are ignored here; a client takes loot for its own player
  // only.
  PlayerManager_2* player = other.GetComponentInParent<PlayerManager_2>(true);
  if (!player || !player->IsMine() || GlobalVariables::isDead) return;
  UseItem();
}

void PickupHolder::UseItem() {
  if (!isActive) return;
  switch (type) {
    case GroupBonus::ARMOR: TakeArmor(); return;
    case GroupBonus::GUNS: TakeGun(); return;
    case GroupBonus::CONSUMBLES: TakeConsumable(); return;
    case GroupBonus::RESOURCES: TakeResources(); return;
  }
  // Reached only when type holds a number outside the enum; the pickup then stays.
  platform::Log::Warning("PickupHolder: unknown kind {} of {}", static_cast<int>(type), ItemKey);
}

void PickupHolder::TakeArmor() {
  std::optional<ArmorSystem::ArmorItem> item = FindArmor(ItemKey);
  // The royale catalogue keys its pieces "BR_" and the name a piece's object gives.
  if (!item && (item = FindArmor("BR_" + ItemKey))) ItemKey = item->ItemId;
  if (!item) {
    platform::Log::Warning("PickupHolder: no armor {}; pickup kept", ItemKey);
    return;
  }
  // A worn rank of -1 counts as an empty slot, so any piece is taken there.
  if (std::optional<ArmorSystem::ArmorItem> worn = ArmorController::CurrentSet().GetItemInSlot(item->slot);
      worn && worn->rank != -1) {
    const bool armorFull = GlobalVariables::playerArmor >= GlobalVariables::maxPlayerArmor;
    // With rank 3 worn, a rank 2 piece is refused even if the armor is spent. With rank 2 worn,
    // another rank 2 piece is refused only while the armor is full, since otherwise it refills it.
    // A higher rank is taken regardless.
    if (worn->rank > item->rank || (worn->rank == item->rank && armorFull)) {
      ShowRefusal(ARMOR_FULL_MESSAGE);
      return;
    }
  }
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_WearArmor, 1);
  AddToPlayer::GiveArmorInBattle(ItemKey);
  BlueprintController::Instance().PickupItem(ItemKey);
  EndPickup();
}

void PickupHolder::TakeGun() {
  const int32_t slot = PropManager::GetItemInt(ItemKey, "Slot");
  // Slots count from 1 and the loadout array from 0, so this check also keeps the index slot - 1
  // below in range.
  if (slot < 1 || slot > WeaponData::SLOTS_COUNT) {
    platform::Log::Warning("PickupHolder: gun {} has no loadout slot ({}); pickup kept", ItemKey, slot);
    return;
  }
  const std::string equipped = WeaponData::Instance().currentWeapons[static_cast<size_t>(slot - 1)];
  // A second copy of the equipped gun is worth only its ammunition, so the rank is not compared.
  if (equipped == ItemKey) {
    if (slot == 2) return;  // the slot-2 tool carries no ammunition to add
    Ammo::AddStartAmmoPack(ItemKey);
    EndPickup();
    return;
  }
  // Only a strictly lower rank is refused: with rank 3 equipped, a rank 2 gun stays on the ground,
  // while a different rank 3 gun replaces it.
  if (equipped != WeaponData::NONE &&
      PropManager::GetItemInt(ItemKey, "Rank") < PropManager::GetItemInt(equipped, "Rank")) {
    ShowRefusal(WEAKER_GUN_MESSAGE);
    return;
  }
  if (Item* blueprint = BlueprintController::Instance().FindByName(ItemKey)) {
    blueprint->GiveToPlayer(false);
  } else {
    AddToPlayer::GiveGunInBattle(ItemKey, 0);
  }
  EndPickup();
}

void PickupHolder::TakeConsumable() {
  if (ItemKey == kAmmoBoxKey) {
    PickupAmmo();
    return;
  }
  // Must be tested before the part count, because this key has three parts itself and would
  // otherwise be given as kThreePartConsumable.
  if (ItemKey == kStartGrenadeKey) {
    GiveConsumable(kStartGrenadeConsumable, true);
  } else if (Split(ItemKey, '_').size() == 3) {
    GiveConsumable(kThreePartConsumable, true);
  } else {
    const bool holdsBlocking = UserConsumables::Instance().HaveItem(kHeldConsumableBlockingEquip);
    GiveConsumable(kOtherConsumable, !holdsBlocking);
  }
  PlaySound(armorSound, "armor");
  RemoveEverywhere();
}

void PickupHolder::TakeResources() {
  // The amounts come from SetResource; ItemKey plays no part for this kind.
  BattleRoyaleCraftState::Resource().AddResPickup(resource);
  PlaySound(ammoSound, "ammo");
  RemoveEverywhere();
}

void PickupHolder::EndPickup() {
  if (ammoSound) PlaySound(ammoSound, "ammo");
  RemoveEverywhere();
  // Refreshed after the item is given, so that the display shows the new ammunition. With nothing
  // or the ball in hand there is no count to refresh.
  const std::string inHand = WeaponData::Instance().GetLastWeapon();
  if (!inHand.empty() && inHand != WeaponData::NONE && inHand != kBall) Ammo::UpdateAmmoDisplay();
}

void PickupHolder::PickupAmmo() {
  // When no ammunition is needed the box stays for later.
  if (!Ammo::NeedAmmoPack()) return;
  for (const std::string& weapon : WeaponData::Instance().currentWeapons) {
    // Empty slots and grenades get nothing from a box; each other weapon in the loadout is
    // supplied, not just the one in hand.
    if (weapon == WeaponData::NONE || weapon.empty() || IsGrenade(weapon)) continue;
    Ammo::AddAmmoByPickup(weapon);
  }
  EndPickup();
}

void PickupHolder::PlaySound(const std::shared_ptr<const platform::AudioClip>& clip, std::string_view which) {
  (void)clip;
  ServiceCallLog::Record("PickupHolder.PlaySound", which);
}

void PickupHolder::RemoveEverywhere() {
  // With needDestroy off the pickup stays active and can be taken again at every touch.
  if (!needDestroy) return;
  isActive = false;  // taken: a second touch before the removal arrives gives nothing
  if (SceneObjectInstantiater* objects = SceneObjectInstantiater::Instance.Get()) {
    objects->DestroyInScene(SceneObjectId);
  } else {
    // The object then stays in the scene, but as isActive is already false it gives nothing more.
    platform::Log::Warning("PickupHolder: no scene objects; pickup {} not removed", SceneObjectId);
  }
}

}  // namespace BattleRoyale
