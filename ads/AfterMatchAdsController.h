#pragma once
// Whether the reward-multiplier video may be offered after a match, and the after-match
// interstitial. Least form of the ads subsystem's rules: the tutorial finished, a result in
// the configured experience and coin windows, the reward not yet multiplied this match,
// online, no battle running, and fewer videos today than "SkippedAdsCount". There is no
// interstitial on a desktop build: Show runs its action at once.
#include <functional>

#include "core/Singleton.h"

class AfterMatchAdsController : public Singleton<AfterMatchAdsController> {
 public:
  static constexpr const char* DAY_COUNT_KEY = "SkippingAdsDayCount";
  static constexpr const char* DAY_KEY = "SkippingAdsDate";

  // Sets the good-result flag from the windows, then the form without arguments.
  bool IsRewardedAdsAvailable(int exp, int gold);
  bool IsRewardedAdsAvailable();
  // The reward was multiplied; one more video today.
  void RegisterRewardedAd();
  // Every ordinary match end, before the finish scene opens.
  void ClearRewardMultiplied() { rewardMultiplied_ = false; }
  bool RewardMultiplied() const { return rewardMultiplied_; }
  // Counts the view; with no interstitial due, runs the action at once.
  void Show(const std::function<void()>& action);
  int TodayCount() const;

 private:
  bool goodExp_ = false;
  bool rewardMultiplied_ = false;
};
