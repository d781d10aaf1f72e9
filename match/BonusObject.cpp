/*
 * Decides what a bonus place holds when it is created and adds it to the pack. The place's name
 * gives the first group: an equipment place draws a level by weight and then tosses between armor
 * and a gun of that level, while any other place draws a consumable. The base class's own creation
 * runs last, after the pack has been filled.
 */
#include "match/BonusObject.h"

#include "combat/ArmorController.h"
#include "combat/ArmorItem.h"
#include "core/PropManager.h"
#include "core/extensions/ListExtender.h"
#include "platform/random/Random.h"

void BonusObject::CreateObject() {
  if (!IsBonusFalse()) {
    typeBonus = GetGameObject().Name() == EQUIP_NAME ? GroupBonus::ARMOR : GroupBonus::CONSUMBLES;
    const int id = GetObjectID(0);
    // The group is read after the draw, since GetObjectID may have turned ARMOR into GUNS.
    if (id != NO_LOOT) AddToPack(id, static_cast<int>(typeBonus));
  }
  BattleRoyaleObject::CreateObject();
}

int BonusObject::GetObjectID(int) {
  if (typeBonus == GroupBonus::CONSUMBLES) return ConsumableID();
  const int level = LevelOf(platform::Random::Global().Range(0, 100));
  if (platform::Random::Global().Value() < 0.5f) {
    typeBonus = GroupBonus::ARMOR;
    return ArmorID(level);
  }
  typeBonus = GroupBonus::GUNS;
  return GunID(level);
}

int BonusObject::LevelOf(int r) {
  const std::array<int, 5>& weights = RewardChances();
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

int BonusObject::ConsumableID() const {
  platform::Random& random = platform::Random::Global();
  const float x = random.Value();
  if (x < 0.5f) return AMMO_ID;
  if (x < 0.7f) return GRENADE_ID;
  // The second draw splits the remaining 30%: 9% of all consumables are HEALTH_VIP and 21%
  // HEALTH_BASE.
  return random.Value() < 0.3f ? HEALTH_VIP : HEALTH_BASE;
}

int BonusObject::ArmorID(int level) {
  sampleIds.clear();
  for (const ArmorSystem::ArmorItem& item : ArmorController::AllArmor()) {
    if (item.rank == level) sampleIds.push_back(item.id);
  }
  if (sampleIds.empty()) return NO_LOOT;
  ListExtender::Shuffle(sampleIds);
  return sampleIds.front();
}

int BonusObject::GunID(int level) const {
  std::vector<std::string>& keys = BRGunKeys();
  // BRGunKeys hands out a reference, so its list itself is reordered; the first key of the right
  // level is then a random one.
  ListExtender::Shuffle(keys);
  for (const std::string& key : keys) {
    if (key != START_WEAPON && PropManager::GetItemInt(key, "Rank") == level) return PropManager::GetItemInt(key, "ItemID");
  }
  return 0;
}
