// FirebaseAnalyticsEventManager: the video-ads events of the orchestrator, the revenue of shown
// ads and the store purchases.
#include <map>

#include "ads/AdsHooks.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/Defines.h"
#include "platform/log/Log.h"
#include "platform/services/AdsMediation.h"
#include "platform/services/Analytics.h"

namespace {
// The name of the mediation platform as the revenue reports carry it.
constexpr const char* kAdPlatform = "ads_mediation";
constexpr const char* kAttributionSource = "mediation";
}  // namespace

// Several categories share one placement, for example all five chest categories report
// "open_chest_adv". A category without a case gets an empty text, which makes SendVideoAds() drop
// the event, so a new category stays unreported until it is added here.
std::string FirebaseAnalyticsEventManager::Placement(AdViewCategory category) {
  switch (category) {
    case AdViewCategory::SwitchMission: return "task_refresh_adv";
    case AdViewCategory::ArenaRespawn: return "arena_relive_adv";
    case AdViewCategory::RouletteSpin:
    case AdViewCategory::RouletteSpin2:
    case AdViewCategory::DublicateRewardInPrize:
    case AdViewCategory::RouletteSpin3: return "free_currency";
    case AdViewCategory::TestArmorAndGun: return "test_item_adv";
    case AdViewCategory::MatchStart: return "start_match_reward";
    case AdViewCategory::FastRespawn: return "relive_adv";
    case AdViewCategory::MultiplyCapturePointReward:
    case AdViewCategory::MultiplyTeamBattleReward: return "multiplier_match_reward";
    case AdViewCategory::OpenChest:
    case AdViewCategory::OpenChest2:
    case AdViewCategory::OpenChest3:
    case AdViewCategory::OpenChest4:
    case AdViewCategory::OpenChest5: return "open_chest_adv";
    case AdViewCategory::InterBeforeMatch: return "before_match_adv";
    case AdViewCategory::InterAfterMatch: return "after_match_adv";
    default: return {};
  }
}

// Common end of the three video-ads events. It sends nothing when Defines::Editor() is true, when
// the result has no text, when the ad type is neither skippable nor rewarded, or when the category
// has no placement.
void FirebaseAnalyticsEventManager::SendVideoAds(const char* event, AdViewCategory category, AdType type,
                                                 const char* result) {
  if (Defines::Editor() || !result) return;
  const char* adType = type == AdType::Skippable ? "interstitial" : type == AdType::Rewarded ? "rewarded" : nullptr;
  const std::string placement = Placement(category);
  if (!adType || placement.empty()) return;
  // The connection watch's cached flag: no host is resolved on the main thread here.
  const int32_t connection = AdsHooks::connected && AdsHooks::connected() ? 1 : 0;
  // The connection is passed as an int32_t on purpose: a bool would be stored as Kind::Other, and
  // the adapters would leave it out of the event.
  AnalyticsManager::Event(event, {{"ad_type", adType}, {"placement", placement}, {"result", result},
                                  {"connection", connection}});
}

// A result outside the three named ones gives a null text, and SendVideoAds() then sends no event.
// The two methods below work the same way.
void FirebaseAnalyticsEventManager::EventVideoAdsAvailable(AdViewCategory category, AdType type, AdAvailableResult result) {
  const char* text = result == AdAvailableResult::Success        ? "success"
                     : result == AdAvailableResult::NotAvailable ? "not_available"
                     : result == AdAvailableResult::Waited       ? "waited"
                                                                 : nullptr;
  SendVideoAds("video_ads_available", category, type, text);
}

void FirebaseAnalyticsEventManager::EventVideoAdsStarted(AdViewCategory category, AdType type, AdStartedResult result) {
  const char* text = result == AdStartedResult::Start ? "start" : result == AdStartedResult::Fail ? "fail" : nullptr;
  SendVideoAds("video_ads_started", category, type, text);
}

void FirebaseAnalyticsEventManager::EventVideoAdsWatched(AdViewCategory category, AdType type, AdWatchedResult result) {
  const char* text = result == AdWatchedResult::Clicked    ? "clicked"
                     : result == AdWatchedResult::Watched  ? "watched"
                     : result == AdWatchedResult::Canceled ? "canceled"
                                                           : nullptr;
  SendVideoAds("video_ads_watch", category, type, text);
}

// Reports one paid impression to three places: the analytics adapters, the attribution service and
// the second SDK. Only the first goes through the fan-out, where an adapter that is not ready
// drops the event. The amount is passed on unchanged, with USD as the currency in all three.
void FirebaseAnalyticsEventManager::OnAdRevenuePaidEvent(const platform::AdRevenue& revenue, const std::string& adKind) {
  AnalyticsManager::Event("ad_impression", {{"ad_platform", kAdPlatform},
                                            {"ad_source", revenue.networkName},
                                            {"ad_unit_name", revenue.adUnitId},
                                            {"ad_format", adKind},
                                            {"value", revenue.revenue},
                                            {"currency", "USD"}});
  platform::AttributedAdRevenue attributed;
  attributed.source = kAttributionSource;
  attributed.amount = revenue.revenue;
  attributed.currency = "USD";
  attributed.network = revenue.networkName;
  attributed.adUnit = revenue.adUnitId;
  attributed.placement = revenue.placement;
  // The record is moved away here, so the call after it reads from revenue and not from
  // attributed.
  platform::Attribution::TrackAdRevenue(std::move(attributed));
  // Straight to the second SDK, ready adapter or not.
  platform::EventAnalytics::ReportAdRevenue(revenue.networkName, revenue.revenue, "USD");
}

// Maps a store product id to its step key, for example "keys3" to "IAP_Key_3". An id outside the
// table, such as "keys5", is returned unchanged, so the result is never empty for a non-empty id.
std::string FirebaseAnalyticsEventManager::ChecStepsKey(const std::string& productId) {
  // Built once, on the first call, and only read after that.
  static const std::map<std::string, std::string> kKeys = [] {
    std::map<std::string, std::string> keys;
    // Adds numbered pairs from 1 up to and including last, using the same number on both sides:
    // "gold" with 6 gives "gold1" to "gold6".
    const auto range = [&keys](const char* product, const char* key, int last) {
      for (int i = 1; i <= last; ++i) keys.emplace(product + std::to_string(i), key + std::to_string(i));
    };
    range("upgradepoint", "IAP_UP_", 3);
    range("royaletags", "IAP_RT_", 3);
    range("keys", "IAP_Key_", 4);
    range("gold", "IAP_Gold_", 6);
    range("crystals", "IAP_Crystal_", 6);
    // These two ids carry no number of their own, so they are entered one by one.
    keys.emplace("vip_weekly", "IAP_VIP_1");
    keys.emplace("vip_subscribe", "IAP_VIP_2");
    range("craftpack", "IAP_BM_", 3);
    return keys;
  }();
  auto it = kKeys.find(productId);
  return it == kKeys.end() ? productId : it->second;
}

void FirebaseAnalyticsEventManager::EventBuyingForMoney(const std::string& productId) {
  // The mapped key appears only in the log; the event below carries the product id itself.
  platform::Log::Info("{}", ChecStepsKey(productId));
  EventInAppBuy(productId);
}

// Offers send the same payment event as ordinary purchases, without the log line.
void FirebaseAnalyticsEventManager::EventBuyOffer(const std::string& productId) { EventInAppBuy(productId); }

// Level, price, currency and purchase count come from hooks that may not be set. A missing hook
// gives 0 or an empty text, so the event still goes out with all its fields. The price and
// currency hooks are asked for this product.
void FirebaseAnalyticsEventManager::EventInAppBuy(const std::string& productId) {
  AnalyticsManager::Event(
      "payment_succeed",
      {{"player_lvl", AdsHooks::playerLevel ? AdsHooks::playerLevel() : 0},
       {"price", AdsHooks::inAppPrice ? AdsHooks::inAppPrice(productId) : 0.0},
       {"currency", AdsHooks::inAppCurrency ? AdsHooks::inAppCurrency(productId) : std::string()},
       {"inapp_id", productId},
       {"day_number", daysFromRegistration},
       {"playing_day", gameDaysPlaying},
       {"purchase_count", AdsHooks::purchaseCount ? AdsHooks::purchaseCount() : 0}});
}
