#pragma once
// Analytics code of a rewarded or interstitial ad watched to the end, by its purpose. The
// same purpose's start code (AdsEventStartType) is 50 higher.
#include <cstdint>

namespace DAL::Analytics {

enum class AdsEventType : int16_t {
  FreeCurrencyGold = 201,
  FreeCurrencyCrystal = 202,
  GroupFightAdv = 203,
  CapturePointAdv = 204,
  BattleRoyalAdv = 205,
  TimeUpgradeAdv = 206,
  TaskRefreshAdv = 207,
  TestItemAdv = 208,
  ArenaReliveAdv = 209,
  ChestRareAdv = 210,
  BuildModulesAdv = 211,
  InterAdv = 212,
};

}  // namespace DAL::Analytics
