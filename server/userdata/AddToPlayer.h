#pragma once
// The one way rewards, purchases, match results and scripted events give the player
// currency, items and upgrades, or hand a weapon or armor piece to the own avatar for the
// running match. Each grant changes the record that owns the value (which writes to the
// server itself), reports the task progress it earns and, for currencies, raises the
// currency-change notification. Without a network the currency grants are refused and the
// item grants do nothing (upgrades and the match-only grants excepted). Holds no state;
// main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "tasks/GetSpecificItem.h"

class AddToPlayer {
 public:
  AddToPlayer() = delete;

  // A negative amount spends. Refused (false, nothing changes) offline, for a spend beyond
  // the balance, or when the balance's setter refuses (the coin and gem caps).
  static bool AddCoins(int32_t amount, bool sound = false);
  static bool AddEnergy(int32_t amount, bool sound = false);
  static bool AddBuildModules(int32_t amount);
  static bool AddRoyaleTags(int32_t amount);
  static bool AddUpgradePoints(int32_t amount);
  // Online only; no balance check and no notification.
  static void AddKeys(int32_t amount);
  static void AddScore(int32_t amount);

  // Online only. A key that names no weapon or armor item does nothing.
  // equip false: granted only (a shop purchase, which the player equips from the shop).
  static void AddWeapon(const std::string& weaponKey, bool equip = true);
  static void AddArmor(const std::string& armorKey);
  static void AddSkin(const std::string& skinKey);
  static void AddEmotion(const std::string& emotionKey);
  static void AddConsumable(int16_t consumableId, int32_t amount);
  // Also offline: one level up for the weapon, armor piece or grenade of that key.
  static void ApplyUpgrade(const std::string& itemKey);

  // For the running match only: nothing is saved and no network is needed.
  static void GiveGunInBattle(const std::string& weaponKey, int32_t ammunition);
  // Wears the piece and carries the damage already taken over to the new maximum.
  static void GiveArmorInBattle(const std::string& armorKey);

  // The task item type of an armor key by the first part word it holds: "Head", "Body",
  // "Arms", "Legs", else NONE.
  static GetSpecificItem::ItemType ArmorPartType(std::string_view armorKey);
  // The own armor as a fraction of the new maximum after a piece changed: the armor missing
  // before, less the share the new piece restores of it (share x missing / maxBefore).
  static float ArmorFractionAfterChange(float share, float armorBefore, float maxBefore, float maxAfter);
};
