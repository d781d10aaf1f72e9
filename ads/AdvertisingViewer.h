#pragma once
// The ads orchestrator. Least form: starting it starts the mediation service; a rewarded
// video asked for is kept with its success action until the ad service answers (FinishVideo,
// which a test stands in for).
#include <functional>
#include <optional>

#include "ads/AdViewCategory.h"
#include "core/ServiceCallLog.h"
#include "core/Singleton.h"
#include "platform/services/AdsMediation.h"

class AdvertisingViewer : public Singleton<AdvertisingViewer> {
 public:
  void Init() { platform::AdsMediation::Initialize({}); }

  // Shows a rewarded video of the category; onSuccess runs once it was watched to its end.
  void PrepareToShow(AdViewCategory category, std::function<void()> onSuccess);
  // The video asked for last, watched to its end or not: its success action runs only when
  // it was. False when none was asked for.
  bool FinishVideo(bool watched);
  std::optional<AdViewCategory> PendingCategory() const { return pendingCategory_; }

  // Analytics of an ad started or watched (event numbers); no analytics sink takes them.
  static void SendAdsStartAnalytics(int eventNumber) { (void)eventNumber; }
  static void SendAdsAnalyticsWithParameters(int eventNumber) { (void)eventNumber; }

 private:
  std::optional<AdViewCategory> pendingCategory_;
  std::function<void()> onSuccess_;
};
