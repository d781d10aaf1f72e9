#pragma once
// The ads orchestrator: the one entry through which the client shows full-screen ads. It keeps
// the ordered list of ad services, starts them once, and offers a rewarded ad for a purpose
// (PrepareToShow: its success callback is the only way a reward is granted for watching) and an
// interstitial (ShowSkipping: its success callback is the caller's continuation, shown or not).
// Both try the services in order, AlertCount times each, and report to analytics by purpose.
// The flows are tasks on the date manager, so a scene change does not end them. Main thread only.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ads/AdViewCategory.h"
#include "ads/AdsManager.h"
#include "core/EventHandler.h"
#include "platform/task/Task.h"

class AdvertisingViewer {
 public:
  using Action = std::function<void()>;
  static constexpr int AlertCount = 5;
  static constexpr float RewardedRetrySeconds = 1.0f;
  static constexpr float SkippableRetrySeconds = 0.3f;

  static AdvertisingViewer& Instance();

  // Raised when a rewarded ad has finished loading (the garage ad buttons listen).
  EventHandler<> RewardAdLoaded;

  // Builds the service list and starts the services; once, from the ads start-up step.
  void Init();
  void PrepareToShow(AdViewCategory category, Action successCallback, Action failCallback = nullptr,
                     Action exceptionCallback = nullptr, Action onAdClickedEvent = nullptr,
                     Action onAdDisplayFailedEvent = nullptr, Action onAdHiddenEvent = nullptr,
                     Action onAdDisplayEvent = nullptr);
  void ShowSkipping(AdViewCategory category, Action successCallback, Action onAdHiddenEvent = nullptr,
                    Action onAdDisplayEvent = nullptr, Action onAdDisplayFailedEvent = nullptr,
                    Action onAdClickedEvent = nullptr);

  // Hooks the requesters call when a rewarded ad is asked for and when its reward was granted.
  static void SendAdsStartAnalytics(int eventType) { (void)eventType; }
  static void SendAdsAnalyticsWithParameters(int eventType) { (void)eventType; }

  const std::vector<std::shared_ptr<AdsManager>>& Services() const { return _adsServices; }
  // Tests put their own services in place of the built ones.
  void SetServicesForTests(std::vector<std::shared_ptr<AdsManager>> services) { _adsServices = std::move(services); }
  static void ResetForTests();

 private:
  struct Flow;
  platform::Task InitServices();
  platform::Task WaitReady(std::shared_ptr<Flow> flow);
  platform::Task GettingShowSkipping(std::shared_ptr<Flow> flow);
  void NoRewardedService(const std::shared_ptr<Flow>& flow, bool overlayShown);
  void NoSkippableService(const std::shared_ptr<Flow>& flow);

  static inline std::mutex InstanceLock;
  static inline std::unique_ptr<AdvertisingViewer> _instance;
  std::vector<std::shared_ptr<AdsManager>> _adsServices;
  bool initialized_ = false;
};
