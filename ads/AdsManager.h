#pragma once
// An ad service behind the ads orchestrator: the mediation SDK, the web portal's ad breaks, or
// the mock. Every callback may be absent; a service runs only those that are present.
#include <functional>

#include "ads/AdViewCategory.h"

class AdsManager {
 public:
  using Action = std::function<void()>;
  virtual ~AdsManager() = default;

  virtual bool IsSupportAndReady(AdType adType) = 0;
  virtual void Init(Action callback) = 0;
  virtual void ShowRewarded(Action successCallback, Action failCallback, Action onAdClickedEvent,
                            Action onAdDisplayFailedEvent, Action onAdHiddenEvent, Action onAdDisplayEvent) = 0;
  virtual void ShowSkipped(Action callback, Action onAdHiddenEvent, Action onAdDisplayEvent,
                           Action onAdDisplayFailedEvent, Action onAdClickedEvent) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void LoadBanner(Action loaded) = 0;
  virtual bool IsLoadedBanner() const = 0;
};

// Always ready; shows only a message. It can take the place of a real service.
class MockAdsManager : public AdsManager {
 public:
  bool IsSupportAndReady(AdType) override { return true; }
  void Init(Action callback) override {
    if (callback) callback();
  }
  void ShowRewarded(Action, Action failCallback, Action, Action, Action, Action) override;
  void ShowSkipped(Action callback, Action, Action, Action, Action) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void LoadBanner(Action loaded) override {
    _bannerLoaded = true;
    if (loaded) loaded();
  }
  bool IsLoadedBanner() const override { return _bannerLoaded; }

 private:
  bool _bannerLoaded = false;
};
