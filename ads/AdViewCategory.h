#pragma once
// The purpose a rewarded or interstitial ad is shown for (it selects the analytics placement),
// and the vocabularies of the video-ads analytics events.
#include <cstdint>

enum class AdViewCategory : int32_t {
  Unknown = 0,
  All = 1,
  BuildModules = 2,
  Skippable = 3,
  SwitchMission = 4,
  ArenaRespawn = 5,
  RouletteSpin = 6,
  TestArmorAndGun = 7,
  RouletteSpin2 = 8,
  MultiplyBRReward = 9,
  FreeCurrency = 10,
  DublicateRewardInPrize = 11,
  MatchStart = 12,
  FastRespawn = 13,
  SpeedUpModification = 14,
  MultiplyCapturePointReward = 15,
  MultiplyTeamBattleReward = 16,
  RouletteSpin3 = 17,
  OpenChest = 18,
  OpenChest2 = 19,
  OpenChest3 = 20,
  OpenChest4 = 21,
  OpenChest5 = 22,
  InterBeforeMatch = 23,
  InterAfterMatch = 24,
};

enum class AdType : int32_t { Rewarded = 0, Skippable = 1 };
enum class AdAvailableResult : int32_t { Success = 0, NotAvailable = 1, Waited = 2 };
enum class AdStartedResult : int32_t { Start = 0, Fail = 1 };
enum class AdWatchedResult : int32_t { Clicked = 0, Watched = 1, Canceled = 2 };
