#pragma once
// When to ask for ads around a match: the after-match interstitial (by configuration, the
// tutorial, a frequency over the run's match leaves, the days in the game and since the last
// purchase) and the reward-multiplier ad of the finish screen with its window cap. The window's
// date is kept in the invariant form; a text that cannot be read counts as an expired window.
#include <functional>

#include "core/Singleton.h"

class AfterMatchAdsController : public Singleton<AfterMatchAdsController> {
 public:
  static constexpr const char* JKEY_REG_DAYS = "DayStartShowingAfterMatchAds";
  static constexpr const char* JKEY_FREQUENCY = "SkippedAdsFrequency";
  static constexpr const char* JKEY_COUNT = "SkippedAdsCount";
  static constexpr const char* JKEY_MIN_EXP = "MinExpForADS";
  static constexpr const char* JKEY_MAX_EXP = "MaxExpForADS";
  static constexpr const char* JKEY_MIN_GOLD = "MinGoldForADS";
  static constexpr const char* JKEY_MAX_GOLD = "MaxGoldForADS";
  static constexpr const char* DAY_COUNT_KEY = "SkippingAdsDayCount";
  static constexpr const char* DAY_KEY = "SkippingAdsDate";

  // Sets the good-result flag from the windows, then the form without arguments.
  bool IsRewardedAdsAvailable(int exp, int gold);
  bool IsRewardedAdsAvailable();
  // The reward was multiplied; one more in the window.
  void RegisterRewardedAd();
  // Every ordinary match end, before the finish scene opens.
  void ClearRewardMultiplied() { IsRewardMiltiplyViewed = false; }
  bool RewardMultiplied() const { return IsRewardMiltiplyViewed; }
  // Counts the leave and shows the interstitial when due; the scene change always runs once.
  void Show(const std::function<void()>& sceneLoadCallback);
  bool CheckSkippingAds() const;
  // The multiplier ads watched in the current window (0 once it has run out).
  int TodayCount() const;
  bool IsHaveAnyRewardedAdsToday();

  int ViewsCount = 0;
  bool IsRewardMiltiplyViewed = false;
  bool IsAftermatchAdViewed = false;
  bool IsGoodExp = false;
};

// The interstitial before a match, when the player presses Battle.
class BeforeMatchAdsController : public Singleton<BeforeMatchAdsController> {
 public:
  // The action (the chosen mode's start) always runs once.
  void TryShowAdsBeforeMatch(const std::function<void()>& action);
  void Show(const std::function<void()>& action) { TryShowAdsBeforeMatch(action); }
  static bool NeedShowAdsBeforeMatch();
};
