#pragma once
// The ad service over the ads mediation SDK (platform::AdsMediation). Its SDK key and its three
// ad unit ids come from ServiceKeys; without them the orchestrator leaves it out. Each show
// request keeps its own callbacks until its ad is hidden, so a later request never receives an
// earlier ad's late reward, and an interstitial's continuation runs exactly once. Failed loads
// are asked again after 1 s, doubling to 60 s.
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "platform/task/Task.h"

namespace platform {
enum class AdFormat;
}

class ApplovinAdapter : public AdsManager {
 public:
  struct Units {
    std::string sdkKey;
    std::string rewarded;
    std::string interstitial;
    std::string banner;
  };
  // The configured key and units; none when any is missing.
  static std::unique_ptr<Units> ConfiguredUnits();

  explicit ApplovinAdapter(Units units) : units_(std::move(units)) {}
  ~ApplovinAdapter() override;

  bool IsSupportAndReady(AdType adType) override;
  void Init(Action callback) override;
  void ShowRewarded(Action successCallback, Action failCallback, Action onAdClickedEvent,
                    Action onAdDisplayFailedEvent, Action onAdHiddenEvent, Action onAdDisplayEvent) override;
  void ShowSkipped(Action callback, Action onAdHiddenEvent, Action onAdDisplayEvent, Action onAdDisplayFailedEvent,
                   Action onAdClickedEvent) override;
  void ShowBanner() override;
  void HideBanner() override;
  void LoadBanner(Action loaded) override {
    if (loaded) loaded();
  }
  bool IsLoadedBanner() const override { return false; }

 private:
  struct Request {
    Action success, failOrContinuation, clicked, displayFailed, hidden, displayed;
    bool rewarded = false;
    void Continue() {
      if (!rewarded && failOrContinuation) std::exchange(failOrContinuation, nullptr)();
    }
  };
  using RequestPtr = std::shared_ptr<Request>;

  void OnInitialized();
  void Load(platform::AdFormat format);
  void OnLoadFailed(platform::AdFormat format);
  platform::Task LoadAfter(platform::AdFormat format, float seconds);
  std::deque<RequestPtr>& Shown(platform::AdFormat format);
  const std::string& Unit(platform::AdFormat format) const;
  void Show(platform::AdFormat format, RequestPtr request);

  Units units_;
  Action initialized_;
  std::deque<RequestPtr> rewardedShown_, interstitialShown_;
  RequestPtr showing_;  // the request being handed to the SDK this moment
  int rewardedFailures_ = 0, interstitialFailures_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
