#pragma once
// The ad service of the web-portal build: the portal's rewarded and commercial breaks. It never
// reports an ad as ready, so the orchestrator's flows fall back as they do with no service. The
// portal login also keeps the account guid of each login here.
#include <string>

#include "ads/AdsManager.h"

class PokiAdapter : public AdsManager {
 public:
  enum class AdsType { Rewarded = 0, Skipped = 1 };
  static constexpr int MaxSkippableAdsAllowToSkip = 2;
  static inline std::string PokiGuid;

  bool IsSupportAndReady(AdType) override { return false; }
  void Init(Action callback) override;
  void ShowRewarded(Action successCallback, Action, Action, Action, Action, Action) override;
  void ShowSkipped(Action callback, Action, Action, Action, Action) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void LoadBanner(Action) override {}
  bool IsLoadedBanner() const override { return false; }

  // What the portal calls when a break has ended.
  static void RewardedBreakComplete(bool withReward);
  static void CommercialBreakComplete();

  static void ResetForTests();

 private:
  // Pause and mute the game for a break and put both back after it (see the server's hook).
  static void SaveGameSettings();
  static void RestoreGameSettings();

  static inline bool _settingsSaved = false;
  static inline int _skippableAdsAllowToSkip = 0;
  static inline AdsType _adsType = AdsType::Rewarded;
  static inline Action _callback;
};
