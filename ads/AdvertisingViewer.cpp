/*
 * Runs full-screen ad requests against an ordered list of ad services. Init builds the list and
 * starts the services; PrepareToShow and ShowSkipping each pack their callbacks into a Flow and
 * hand it to a task on the date manager. The task polls one service after another until one can
 * show the ad, or ends in the matching No...Service method. The two kinds end differently: a
 * rewarded request without an ad never runs its success callback, while an interstitial request
 * runs it anyway so that the caller can go on.
 */
#include "ads/AdvertisingViewer.h"

#include <exception>
#include <utility>

#include "ads/AdsBannerDisplayer.h"
#include "ads/AdsHooks.h"
#include "ads/ApplovinAdapter.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "ads/PokiAdapter.h"
#include "core/DateManager.h"
#include "core/Defines.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include <typeinfo>
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"

// One rewarded or interstitial request: its callbacks and its own click and reward flags, so
// that a second request never takes over the first one's ad.
struct AdvertisingViewer::Flow {
  AdViewCategory category = AdViewCategory::Unknown;
  Action success, fail, exception, clicked, displayFailed, hidden, display;
  // Set by the default click handler; a caller's own click handler replaces that one, and the flag
  // then stays false.
  bool clickedFlag = false;
  // Tells the default hidden handler of a rewarded ad that the reward was given, so that closing
  // the ad afterwards is not reported as Canceled.
  bool successed = false;
};

namespace {
// Callbacks may be empty, and calling an empty std::function throws, so the flow's callbacks are
// run through here.
void Run(const AdsManager::Action& action) {
  if (action) action();
}
void ShowOverlay() {
  if (AdsHooks::showLoadingOverlay) AdsHooks::showLoadingOverlay();
}
void HideOverlay() {
  if (AdsHooks::hideLoadingOverlay) AdsHooks::hideLoadingOverlay();
}
void NoAdMessage() { PropManager::SendGlobalMessage(platform::Localization::Get("0094"), 2.0f); }
}  // namespace

// The lock covers creating and reading the pointer, not the use of the returned object. A
// reference kept across ResetForTests dangles.
AdvertisingViewer& AdvertisingViewer::Instance() {
  std::lock_guard<std::mutex> lock(InstanceLock);
  if (!_instance) _instance.reset(new AdvertisingViewer());
  return *_instance;
}

void AdvertisingViewer::ResetForTests() {
  std::lock_guard<std::mutex> lock(InstanceLock);
  _instance.reset();
}

void AdvertisingViewer::Init() {
  // With ads switched off the list stays empty and initialized_ stays false.
  if (Defines::NoAds() || initialized_) return;
  initialized_ = true;
  // The editor takes the mediation branch even when the portal define is set.
  if (Defines::Editor() || !Defines::Poki()) {
    if (std::unique_ptr<ApplovinAdapter::Units> units = ApplovinAdapter::ConfiguredUnits()) {
      _adsServices.push_back(std::make_shared<ApplovinAdapter>(std::move(*units)));
    } else {
      platform::Log::Warning("РЕКЛАМА: the mediation service has no key or ad units configured; it is off");
    }
    if (platform::Ref<DateManager> host = DateManager::Instance()) host->StartTask(InitServices());
    return;
  }
  auto portal = std::make_shared<PokiAdapter>();
  _adsServices.push_back(portal);
  // The portal service starts at once, without the connection wait and without a callback, so this
  // class does not offer it to AdsBannerDisplayer.
  portal->Init(nullptr);
}

platform::Task AdvertisingViewer::InitServices() {
  co_await PropManager::WaitInternetConnection();
  for (const std::shared_ptr<AdsManager>& service : _adsServices) {
    // A service may store this callback; a shared pointer captured in it would then make the
    // service keep itself alive.
    std::weak_ptr<AdsManager> weak = service;
    // The try block sits inside the loop so that one service that throws does not stop the next
    // from starting.
    try {
      service->Init([weak] {
        if (std::shared_ptr<AdsManager> ready = weak.lock()) {
          // typeid applied to a reference to a polymorphic class yields the concrete service type,
          // which is what the log needs.
          const AdsManager& started = *ready;
          platform::Log::Info("РЕКЛАМА: Сервис инициализирован {}", typeid(started).name());
          AdsBannerDisplayer::Init(ready);
        }
      });
    } catch (const std::exception& e) {
      platform::Log::Error("РЕКЛАМА: Ошибка при попытке инициализировать сервис: {}", e.what());
    }
  }
}

void AdvertisingViewer::PrepareToShow(AdViewCategory category, Action successCallback, Action failCallback,
                                      Action exceptionCallback, Action onAdClickedEvent, Action onAdDisplayFailedEvent,
                                      Action onAdHiddenEvent, Action onAdDisplayEvent) {
  auto flow = std::make_shared<Flow>();
  flow->category = category;
  // The handlers below are stored inside the flow itself, so a shared pointer captured in them
  // would form a cycle and the flow would never be freed.
  std::weak_ptr<Flow> weak = flow;
  // This callback answers the case where no service could show an ad; fail is left to a service
  // that has accepted the request.
  flow->exception = exceptionCallback ? std::move(exceptionCallback) : Action(&NoAdMessage);
  flow->fail = failCallback ? std::move(failCallback) : Action([] { platform::Log::Info("Реклама не готова"); });
  flow->clicked = onAdClickedEvent ? std::move(onAdClickedEvent) : Action([weak] {
    if (auto f = weak.lock()) f->clickedFlag = true;
  });
  // The outcome depends on order: if success has already run, nothing more is reported here,
  // otherwise the viewing counts as Canceled.
  flow->hidden = onAdHiddenEvent ? std::move(onAdHiddenEvent) : Action([weak, category] {
    auto f = weak.lock();
    if (f && !f->successed)
      FirebaseAnalyticsEventManager::EventVideoAdsWatched(category, AdType::Rewarded, AdWatchedResult::Canceled);
  });
  flow->displayFailed = onAdDisplayFailedEvent ? std::move(onAdDisplayFailedEvent) : Action([category] {
    FirebaseAnalyticsEventManager::EventVideoAdsStarted(category, AdType::Rewarded, AdStartedResult::Fail);
  });
  // The reward first, then the report of how the ad was watched.
  flow->success = [weak, category, success = std::move(successCallback)] {
    Run(success);
    if (auto f = weak.lock()) {
      FirebaseAnalyticsEventManager::EventVideoAdsWatched(
          category, AdType::Rewarded, f->clickedFlag ? AdWatchedResult::Clicked : AdWatchedResult::Watched);
      f->successed = true;
    }
  };
  flow->display = [display = std::move(onAdDisplayEvent)] {
    Run(display);
    platform::Log::Info("Реклама показалась");
  };
  // With nothing to poll, the request ends synchronously, so the exception callback can run before
  // PrepareToShow returns.
  if (_adsServices.empty()) {
    NoRewardedService(flow, false);
    return;
  }
  if (platform::Ref<DateManager> host = DateManager::Instance()) {
    host->StartTask(WaitReady(std::move(flow)));
  } else {
    NoRewardedService(flow, false);
  }
}

platform::Task AdvertisingViewer::WaitReady(std::shared_ptr<Flow> flow) {
  // The services are held for the flow: the list never changes after Init.
  const std::vector<std::shared_ptr<AdsManager>> services = _adsServices;
  bool overlay = false;
  for (const std::shared_ptr<AdsManager>& service : services) {
    // One service gets all its tries before the next is asked. With two services that are never
    // ready this makes 2 x 5 waits of one second, so the player waits about ten seconds for the
    // refusal.
    for (int attempt = 0; attempt < AlertCount; ++attempt) {
      bool shown = false;
      try {
        if (service->IsSupportAndReady(AdType::Rewarded)) {
          // The attempt number restarts with each service: a second service that is ready when
          // first asked reports Success, although five waits on the first one came before.
          FirebaseAnalyticsEventManager::EventVideoAdsAvailable(
              flow->category, AdType::Rewarded, attempt == 0 ? AdAvailableResult::Success : AdAvailableResult::Waited);
          // Each callback holds the flow, so that it outlives this task until the ad is done.
          service->ShowRewarded([flow] { Run(flow->success); }, [flow] { Run(flow->fail); },
                                [flow] { Run(flow->clicked); }, [flow] { Run(flow->displayFailed); },
                                [flow] { Run(flow->hidden); }, [flow] { Run(flow->display); });
          // Set after ShowRewarded returns, so an exception from either service call counts as a
          // failed attempt and leads to another try.
          shown = true;
        }
      } catch (const std::exception& e) {
        platform::Log::Error("РЕКЛАМА: Ошибка сервисов WaitReady {}", e.what());
      }
      if (shown) {
        // The overlay appears after a first failed attempt, so an ad that is ready immediately
        // never causes it to flash up.
        if (overlay) HideOverlay();
        co_return;
      }
      ShowOverlay();
      overlay = true;
      const auto& wait = QuelYielders::WaitForSeconds(RewardedRetrySeconds);
      co_await wait;
    }
  }
  NoRewardedService(flow, overlay);
}

void AdvertisingViewer::NoRewardedService(const std::shared_ptr<Flow>& flow, bool overlayShown) {
  platform::Log::Info("РЕКЛАМА: Готовых сервисов нет. Показываем сообщение об ошибке");
  // The success callback is deliberately not run on this path, since no ad was watched and nothing
  // may be granted.
  Run(flow->exception);
  FirebaseAnalyticsEventManager::EventVideoAdsAvailable(flow->category, AdType::Rewarded, AdAvailableResult::NotAvailable);
  NoAdMessage();
  if (overlayShown) HideOverlay();
}

void AdvertisingViewer::ShowSkipping(AdViewCategory category, Action successCallback, Action onAdHiddenEvent,
                                     Action onAdDisplayEvent, Action onAdDisplayFailedEvent, Action onAdClickedEvent) {
  if (Defines::NoAds()) {
    // The continuation runs before ShowSkipping returns here, so callers must not rely on it
    // arriving later.
    Run(successCallback);
    return;
  }
  if (Defines::Editor()) {
    PropManager::SendGlobalMessage("РЕКЛАМА: В редакторе реклама не отображается", 2.0f);
    Run(successCallback);
    return;
  }
  auto flow = std::make_shared<Flow>();
  flow->category = category;
  std::weak_ptr<Flow> weak = flow;
  flow->success = std::move(successCallback);
  flow->clicked = onAdClickedEvent ? std::move(onAdClickedEvent) : Action([weak] {
    if (auto f = weak.lock()) f->clickedFlag = true;
  });
  // An interstitial has no reward to miss, so closing it is reported as Clicked or Watched and
  // never as Canceled.
  flow->hidden = onAdHiddenEvent ? std::move(onAdHiddenEvent) : Action([weak, category] {
    auto f = weak.lock();
    FirebaseAnalyticsEventManager::EventVideoAdsWatched(
        category, AdType::Skippable, f && f->clickedFlag ? AdWatchedResult::Clicked : AdWatchedResult::Watched);
  });
  flow->display = onAdDisplayEvent ? std::move(onAdDisplayEvent) : Action([] { platform::Log::Info("Реклама показалась"); });
  flow->displayFailed = onAdDisplayFailedEvent ? std::move(onAdDisplayFailedEvent) : Action([category] {
    FirebaseAnalyticsEventManager::EventVideoAdsStarted(category, AdType::Skippable, AdStartedResult::Fail);
  });
  if (_adsServices.empty()) {
    NoSkippableService(flow);
    return;
  }
  if (platform::Ref<DateManager> host = DateManager::Instance()) {
    host->StartTask(GettingShowSkipping(std::move(flow)));
  } else {
    NoSkippableService(flow);
  }
}

platform::Task AdvertisingViewer::GettingShowSkipping(std::shared_ptr<Flow> flow) {
  const std::vector<std::shared_ptr<AdsManager>> services = _adsServices;
  for (const std::shared_ptr<AdsManager>& service : services) {
    // Five tries 0.3 seconds apart hold the caller back for about 1.5 seconds per service, and no
    // overlay is shown meanwhile.
    for (int attempt = 0; attempt < AlertCount; ++attempt) {
      try {
        if (service->IsSupportAndReady(AdType::Skippable)) {
          FirebaseAnalyticsEventManager::EventVideoAdsAvailable(
              flow->category, AdType::Skippable, attempt == 0 ? AdAvailableResult::Success : AdAvailableResult::Waited);
          // Exchanging the callback for an empty one lets the continuation run at most once, even
          // if the service reports twice, or throws after reporting and the loop goes on to
          // NoSkippableService.
          service->ShowSkipped([flow] { Run(std::exchange(flow->success, nullptr)); }, [flow] { Run(flow->hidden); },
                               [flow] { Run(flow->display); }, [flow] { Run(flow->displayFailed); },
                               [flow] { Run(flow->clicked); });
          co_return;
        }
      } catch (const std::exception& e) {
        platform::Log::Error("РЕКЛАМА: Ошибка сервисов GettingShowSkipping {}", e.what());
      }
      const auto& wait = QuelYielders::WaitForSeconds(SkippableRetrySeconds);
      co_await wait;
    }
  }
  NoSkippableService(flow);
}

void AdvertisingViewer::NoSkippableService(const std::shared_ptr<Flow>& flow) {
  FirebaseAnalyticsEventManager::EventVideoAdsAvailable(flow->category, AdType::Skippable, AdAvailableResult::NotAvailable);
  platform::Log::Info("Реклама не началась");
  // The caller may be waiting to load a scene, so the continuation has to run although no ad
  // appeared.
  Run(std::exchange(flow->success, nullptr));
}
