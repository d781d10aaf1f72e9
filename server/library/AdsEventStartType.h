#pragma once
// Analytics code of an ad started, by its purpose: the AdsEventType of that purpose + 50.
#include <cstdint>

namespace DAL::Analytics {

enum class AdsEventStartType : int16_t {
  FreeCurrencyGold = 251,
  FreeCurrencyCrystal = 252,
  GroupFightAdv = 253,
  CapturePointAdv = 254,
  BattleRoyalAdv = 255,
  TimeUpgradeAdv = 256,
  TaskRefreshAdv = 257,
  TestItemAdv = 258,
  ArenaReliveAdv = 259,
  ChestRareAdv = 260,
  BuildModulesAdv = 261,
  InterAdv = 262,
};

}  // namespace DAL::Analytics
