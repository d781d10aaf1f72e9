#pragma once
// A daily or main task of the player.
#include <cstdint>

class SoftTask {
 public:
  enum class Type : int32_t {
    ReachLevel = 0,
    SpendCoins = 1,
    SpendGems = 2,
    UpgradeWeapon = 5,
    UpgradeArmor = 6,
    BuyWeapon = 8,
    BuyArmor = 9,
    ChangeSkin = 10,
    ChangeArmor = 15,
    GetFullArmorSet = 16,
    GetSpecificItem = 19,
    GetAllWeaponsTypes = 20,
    KillEnemies = 26,
    KillEnemiesWithPistol = 27,
    KillEnemiesWithMelee = 28,
    KillEnemiesWithAuto = 29,
    KillEnemiesWithRifle = 30,
    KillEnemiesWithHeavy = 31,
    KillEnemiesWithGrenade = 45,
    UpgradeGrenade = 46,
    BattleRoyale_KillEnemiesWithVioletGun = 51,
    BattleRoyale_KillEnemies = 53,
    KillEnemiesWithShortGun = 57,
    // The match-result tasks; numbered here until the task catalog names them.
    Win = 60,
    WinInMode = 61,
    WinInARow = 62,
    WinOnMap = 63,
    CompleteEveryMode = 64,
    GetScoreForBattle = 65,
    PlaySomeBattles = 66,
  };
};
