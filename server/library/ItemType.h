#pragma once
// The kind of an item, by the numbers the game server and the offer wall share (one byte).
#include <cstdint>

namespace Vantor::Enums {

enum class ItemType : uint8_t {
  Free = 0,
  Coins = 1,
  Energy = 2,
  Weapon = 4,
  Armor = 6,
  Skin = 7,
  Emotion = 8,
  Keys = 10,
  Vip = 12,
  Score = 13,
  Offer = 18,
  Health = 20,
  Tournament = 21,
  Grenade = 26,
  Consumable = 27,
  Chest = 35,
  Card = 36,
  Shard = 37,
  BuildModule = 38,
  Suite = 39,
  CraftBlock = 40,
  BrSkin = 41,
  BrArmor = 50,
  BrWeapon = 51,
  BrArmorUpgrade = 52,
  BrWeaponUpgrade = 53,
  BrGrenadeUpgrade = 54,
  BrGrenade = 55,
  BrPrintPack = 56,
  BrWeaponStyle = 57,
  ArmorUpgrade = 70,
  WeaponUpgrade = 71,
  GrenadeUpgrade = 71,  // the server gives both upgrades the same number
  None = 100,
  ChatItem = 101,
  ChatItemPack = 102,
  Real = 150,
};

}  // namespace Vantor::Enums
