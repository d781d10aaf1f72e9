#pragma once
// The purpose a rewarded or interstitial video is shown for.
#include <cstdint>

enum class AdViewCategory : int32_t {
  Unknown = 0,
  BuildModules = 2,
  ArenaRespawn = 5,
  MultiplyBRReward = 9,
  FreeCurrency = 10,
  MultiplyCapturePointReward = 15,
  MultiplyTeamBattleReward = 16,
};
