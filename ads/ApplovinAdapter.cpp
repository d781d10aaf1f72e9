/*
 * Loads and shows mediated ads and routes the SDK's notices back to the request that caused them.
 * Init() installs the notices before it initializes the SDK; once that is done, the first ads are
 * loaded and the caller's callback runs. A show that the SDK accepts is queued per format, and
 * later notices act on the front of that queue until the ad is hidden or fails to display. Both of
 * those endings ask for the next ad, while failed loads are retried after a growing delay.
 */
#include "ads/ApplovinAdapter.h"

#include <algorithm>
#include <utility>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "ads/ServiceKeys.h"
#include "core/DateManager.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/services/AdsMediation.h"

using platform::AdFormat;
using platform::AdsMediation;

namespace {
const char* KindName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
    case AdFormat::MediumRectangle: return "mrec";
  }
  return "";
}
void Run(const AdsManager::Action& action) {
  if (action) action();
}
}  // namespace

std::unique_ptr<ApplovinAdapter::Units> ApplovinAdapter::ConfiguredUnits() {
  auto units = std::make_unique<Units>();
  units->sdkKey = ServiceKeys::Get(ServiceKeys::AdsSdkKey);
  units->rewarded = ServiceKeys::Get(ServiceKeys::RewardedUnit);
  units->interstitial = ServiceKeys::Get(ServiceKeys::InterstitialUnit);
  units->banner = ServiceKeys::Get(ServiceKeys::BannerUnit);
  // All four values are required together: a single empty one yields null, not a partly configured
  // adapter.
  if (units->sdkKey.empty() || units->rewarded.empty() || units->interstitial.empty() || units->banner.empty())
    return nullptr;
  return units;
}

ApplovinAdapter::~ApplovinAdapter() {
  *alive_ = false;
  // The installed notices capture this, so they are replaced before the object goes away.
  AdsMediation::SetNotices({});
}

bool ApplovinAdapter::IsSupportAndReady(AdType adType) {
  if (!AdsMediation::Initialized()) return false;
  if (adType == AdType::Skippable) return AdsMediation::IsReady(AdFormat::Interstitial, units_.interstitial);
  if (adType == AdType::Rewarded) return AdsMediation::IsReady(AdFormat::Rewarded, units_.rewarded);
  return false;
}

std::deque<ApplovinAdapter::RequestPtr>& ApplovinAdapter::Shown(AdFormat format) {
  // Two queues only: every format other than Rewarded maps to the interstitial one.
  return format == AdFormat::Rewarded ? rewardedShown_ : interstitialShown_;
}

const std::string& ApplovinAdapter::Unit(AdFormat format) const {
  return format == AdFormat::Rewarded ? units_.rewarded : format == AdFormat::Interstitial ? units_.interstitial : units_.banner;
}

void ApplovinAdapter::Init(Action callback) {
  initialized_ = std::move(callback);
  AdsMediation::Notices notices;
  notices.initialized = [this] { OnInitialized(); };
  notices.loaded = [this](AdFormat format, const std::string&) {
    (format == AdFormat::Rewarded ? rewardedFailures_ : interstitialFailures_) = 0;
  };
  notices.loadFailed = [this](AdFormat format, const std::string&, int) { OnLoadFailed(format); };
  notices.displayed = [this](AdFormat format, const std::string&) {
    if (!Shown(format).empty()) Run(Shown(format).front()->displayed);
  };
  notices.displayFailed = [this](AdFormat format, const std::string&, int) {
    // A failure reported from inside AdsMediation::Show() finds its request in showing_, since it
    // is not queued yet. A failure reported later finds showing_ empty and takes the front of the
    // queue.
    RequestPtr request = showing_;
    if (!request && !Shown(format).empty()) {
      request = Shown(format).front();
      Shown(format).pop_front();
    }
    if (request) {
      Run(request->displayFailed);
      request->Continue();
    }
    Load(format);
  };
  notices.clicked = [this](AdFormat format, const std::string&) {
    if (!Shown(format).empty()) Run(Shown(format).front()->clicked);
  };
  notices.hidden = [this](AdFormat format, const std::string&) {
    if (!Shown(format).empty()) {
      RequestPtr request = Shown(format).front();
      // The request leaves the queue before its callbacks run, so a callback that shows another ad
      // does not find the finished one still at the front.
      Shown(format).pop_front();
      Run(request->hidden);
      // Runs the interstitial's continuation after its hidden callback; for a rewarded request
      // this does nothing.
      request->Continue();
    }
    Load(format);
  };
  notices.rewardReceived = [this](const std::string&) {
    // The reward of the ad on screen goes to the request that showed it, never to a later one.
    if (!rewardedShown_.empty()) Run(rewardedShown_.front()->success);
  };
  notices.revenuePaid = [](const platform::AdRevenue& revenue) {
    FirebaseAnalyticsEventManager::OnAdRevenuePaidEvent(revenue, KindName(revenue.format));
  };
  AdsMediation::SetNotices(std::move(notices));
  AdsMediation::Initialize(units_.sdkKey);
}

// The loads and the banner setup are issued before the caller's callback, but the loads finish
// later, so an ad need not be ready when the callback runs.
void ApplovinAdapter::OnInitialized() {
  Load(AdFormat::Interstitial);
  Load(AdFormat::Rewarded);
  AdsMediation::CreateBanner(units_.banner, 320);
  AdsMediation::StartBannerAutoRefresh(units_.banner);
  AdsMediation::SetBannerBackground("00000000");
  Run(initialized_);
}

void ApplovinAdapter::Load(AdFormat format) { AdsMediation::Load(format, Unit(format)); }

void ApplovinAdapter::OnLoadFailed(AdFormat format) {
  int& failures = format == AdFormat::Rewarded ? rewardedFailures_ : interstitialFailures_;
  ++failures;
  // The first failure waits 1 s, the third 4 s, the sixth 32 s; the seventh would give 64 and is
  // cut to 60. Capping the shift at 6 keeps a long run of failures from overflowing the int.
  const float delay = std::min(60.0f, static_cast<float>(1 << std::min(failures - 1, 6)));
  platform::Log::Warning("ApplovinAdapter: the {} load failed ({} in a row); next try in {} s", KindName(format),
                         failures, delay);
  if (platform::Ref<DateManager> host = DateManager::Instance()) host->StartTask(LoadAfter(format, delay));
}

platform::Task ApplovinAdapter::LoadAfter(AdFormat format, float seconds) {
  std::weak_ptr<bool> alive = alive_;
  const auto& wait = QuelYielders::WaitForSecondsRealTime(seconds);
  co_await wait;
  // The adapter may have been destroyed during the wait. Load() is reached only if the flag still
  // exists and is still true.
  if (auto flag = alive.lock(); flag && *flag) Load(format);
}

void ApplovinAdapter::Show(AdFormat format, RequestPtr request) {
  // Set only for the duration of the SDK call, so that a display failure raised within it can be
  // matched to this request.
  showing_ = request;
  const bool shown = AdsMediation::Show(format, Unit(format), "");
  showing_.reset();
  // Only an accepted show is queued; a refused one would stay at the front and receive the notices
  // of a later ad.
  if (shown) Shown(format).push_back(std::move(request));
}

void ApplovinAdapter::ShowRewarded(Action successCallback, Action failCallback, Action onAdClickedEvent,
                                   Action onAdDisplayFailedEvent, Action onAdHiddenEvent, Action onAdDisplayEvent) {
  auto request = std::make_shared<Request>();
  // Makes Continue() a no-op: a rewarded request reports through its success, hidden and failure
  // callbacks and has no continuation.
  request->rewarded = true;
  request->success = std::move(successCallback);
  request->clicked = std::move(onAdClickedEvent);
  request->displayFailed = std::move(onAdDisplayFailedEvent);
  request->hidden = std::move(onAdHiddenEvent);
  request->displayed = std::move(onAdDisplayEvent);
  // The fail callback is not stored in the request; it runs only here, when no ad is ready. The
  // show call is still made afterwards.
  if (!AdsMediation::IsReady(AdFormat::Rewarded, units_.rewarded)) Run(failCallback);
  Show(AdFormat::Rewarded, std::move(request));
}

void ApplovinAdapter::ShowSkipped(Action callback, Action onAdHiddenEvent, Action onAdDisplayEvent,
                                  Action onAdDisplayFailedEvent, Action onAdClickedEvent) {
  auto request = std::make_shared<Request>();
  request->failOrContinuation = std::move(callback);
  request->hidden = std::move(onAdHiddenEvent);
  request->displayed = std::move(onAdDisplayEvent);
  request->displayFailed = std::move(onAdDisplayFailedEvent);
  request->clicked = std::move(onAdClickedEvent);
  // With no ad ready the continuation runs at once. Continue() empties it first, so a display
  // failure from the show call below cannot run it a second time.
  if (!AdsMediation::IsReady(AdFormat::Interstitial, units_.interstitial)) request->Continue();
  Show(AdFormat::Interstitial, std::move(request));
}

void ApplovinAdapter::ShowBanner() { AdsMediation::ShowBanner(units_.banner); }
void ApplovinAdapter::HideBanner() { AdsMediation::HideBanner(units_.banner); }
