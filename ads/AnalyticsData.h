#pragma once
// The run's online win and loss counters and the running win or loss streak (live for the run
// only), and the first-session funnel steps the tutorial hints report.
#include <cstdint>
#include <string>
#include <tuple>

#include "match/MatchResult.h"

class AnalyticsData {
 public:
  enum class Event : int32_t {
    StartTutorialMatch = 5,
    EndTutorialMatch = 10,
    FirstTimeHeal = 15,
    GetFirstArmor = 20,
    FirstMainBattleButton = 25,
    FirstMatchStart = 30,
    FirstMatchEnd = 35,
    FirstTimeShop = 40,
    FirstWeaponBuy = 45,
    ShopExit = 50,
    SecondMainBattleButton = 55,
    SecondMatchStart = 65,
    SecondMatchEnd = 70,
    FirstTaskComplete = 75,
    GetRewardFlame = 80,
    GetRewardKeys = 85,
    ThirdMainBattleButton = 90,
    ThirdMatchStart = 95,
    ThirdMatchEnd = 100,
    FirstWeaponUpgrade = 105,
    FirstBeeGranadeBuy = 110,
    FourthMatchStart = 115,
    FourthMatchEnd = 120,
    FreeRewardChestOpen = 125,
    RewardGun35 = 130,
  };

  struct WinRate {
    int32_t WinTotal = 0;
    int32_t WinOnLevel = 0;
    int32_t LoseTotal = 0;
    int32_t LoseOnLevel = 0;
    float GetTotal() const { return static_cast<float>(WinTotal) / static_cast<float>(LoseTotal); }
    float GetOnLevel() const { return static_cast<float>(WinOnLevel) / static_cast<float>(LoseOnLevel); }
  };

  struct Streak {
    int32_t Current = 0;
    MatchResult Result = MatchResult::Win;
    int32_t WinCount = 0;
    int32_t LoseCount = 0;
    MatchResult GetResult() const { return Result; }
    void AddCount();
    std::string GetEvent() const;
    int32_t GetCount() const;
    void SetToNewResult(MatchResult result) {
      Current = 1;
      Result = result;
    }
  };

  static WinRate winRate;
  static Streak winStreak;

  static int32_t GetMatchCount() { return winRate.WinTotal + winRate.LoseTotal; }
  static void ResetOnLevel() { winRate.WinOnLevel = winRate.LoseOnLevel = 0; }
  // The streak step: (event name, finished streaks of that kind, length of the finished streak),
  // or (empty, 0, 0) when no streak of at least 2 ended.
  static std::tuple<std::string, int32_t, int32_t> GetNewStreak(MatchResult result);

  static void ResetForTests();
};
