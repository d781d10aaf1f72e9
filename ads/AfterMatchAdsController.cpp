/*
 * Decides when ads appear around a match. After a match, Show either routes the scene load through
 * an interstitial or runs it directly, and the IsRewardedAdsAvailable overloads decide whether a
 * reward-multiplying ad may be offered. The daily limit on those lives in protected storage as a
 * date and a count, which RegisterRewardedAd advances. Before a match, a separate controller
 * applies its own config thresholds and passes the caller's action on in the same way.
 */
#include "ads/AfterMatchAdsController.h"

#include <optional>

#include "ads/AdsHooks.h"
#include "ads/AdvertisingViewer.h"
#include "ads/InvariantDate.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"

namespace {
bool TutorialFinished() { return AdsHooks::tutorialFinished && AdsHooks::tutorialFinished(); }

// Server time since the profile's first game.
TimeSpan TimeInGame() {
  // Without the hook the first game counts as the minimum date, so the span becomes huge and the
  // day thresholds are met.
  return GetServerDateTime::dtm - (AdsHooks::lastNewGame ? AdsHooks::lastNewGame() : DateTime());
}

// Widening comes before the multiplication: 30000 days make 2,592,000,000 seconds, which no longer
// fits in 32 bits.
TimeSpan Days(int32_t days) { return TimeSpan::FromSeconds(static_cast<int64_t>(days) * 86400); }

// The window's date; nothing when it was never written, or cannot be read.
std::optional<DateTime> WindowDate(bool& unreadable) {
  const platform::KeyValueStore& prefs = platform::Storage::Protected();
  // The flag separates the two empty results: a missing key leaves it false, while a stored text
  // that does not parse sets it.
  unreadable = false;
  if (!prefs.HasKey(AfterMatchAdsController::DAY_KEY)) return std::nullopt;
  std::optional<DateTime> date = InvariantDate::Parse(prefs.GetString(AfterMatchAdsController::DAY_KEY));
  unreadable = !date;
  return date;
}

bool WindowExpired() {
  bool unreadable = false;
  std::optional<DateTime> date = WindowDate(unreadable);
  // An unreadable date counts as expired, so the next availability check overwrites it instead of
  // being stuck with it.
  if (unreadable) return true;
  return GetServerDateTime::IsNextDay(date.value_or(GetServerDateTime::dtm));
}
}  // namespace

bool AfterMatchAdsController::CheckSkippingAds() const {
  if (!PropManager::GetConfigBool("AfterMatchAdsEnable")) return false;
  if (!TutorialFinished()) return false;
  if (IsRewardMiltiplyViewed) return false;
  const int32_t frequency = PropManager::GetConfigInt(JKEY_FREQUENCY);
  // Zero switches the ads off and must be caught before the remainder below, which would otherwise
  // divide by zero.
  if (frequency == 0) return false;
  // A frequency of -1 means after each match; 3 lets the ad through when ViewsCount is 3, 6 or 9.
  if (frequency != -1 && ViewsCount % frequency != 0) return false;
  if (TimeInGame() < Days(PropManager::GetConfigInt(JKEY_REG_DAYS))) return false;
  // Reaching the limit is enough here: with a setting of 3, three days without a purchase pass,
  // whereas NeedShowAdsBeforeMatch asks for more than three.
  if (PropManager::DaysWithoutDonate() < PropManager::GetConfigInt("DaysAfterDonateToShowAds")) return false;
  platform::Log::Info("CheckSkippingAds true");
  return true;
}

void AfterMatchAdsController::Show(const std::function<void()>& sceneLoadCallback) {
  // Counted before the check and also when no ad follows, because the frequency is measured in
  // calls, not in ads shown.
  ++ViewsCount;
  if (CheckSkippingAds()) {
    // Records that an interstitial was requested; it stays true even if no service can show one.
    IsAftermatchAdViewed = true;
    AdvertisingViewer::Instance().ShowSkipping(AdViewCategory::InterAfterMatch, sceneLoadCallback);
    return;
  }
  IsAftermatchAdViewed = false;
  if (sceneLoadCallback) sceneLoadCallback();
}

bool AfterMatchAdsController::IsRewardedAdsAvailable(int exp, int gold) {
  if (!TutorialFinished()) return false;
  // The result is kept in a member so that the overload without arguments can be asked again
  // later. Both bounds are inclusive: with limits of 100 and 500, the values 100 and 500 pass.
  IsGoodExp = exp >= PropManager::GetConfigInt(JKEY_MIN_EXP) && exp <= PropManager::GetConfigInt(JKEY_MAX_EXP) &&
              gold >= PropManager::GetConfigInt(JKEY_MIN_GOLD) && gold <= PropManager::GetConfigInt(JKEY_MAX_GOLD);
  platform::Log::Info("AfterMatchAdsController check exp:{} gold:{} IsGoodExp: {}", exp, gold, IsGoodExp);
  return IsRewardedAdsAvailable();
}

bool AfterMatchAdsController::IsRewardedAdsAvailable() {
  const auto fails = [](const char* line) {
    platform::Log::Info("{}", line);
    return false;
  };
  if (!TutorialFinished()) return fails("AfterMatchAdsController Training is active now");
  if (!IsGoodExp) return fails("AfterMatchAdsController We have a bad exp for ADS");
  if (IsRewardMiltiplyViewed) return fails("AfterMatchAdsController Reward already multiplied");
  // An unset matchOnline hook refuses the ad, while an unset battleActive hook on the next check
  // counts as no battle.
  if (!(AdsHooks::matchOnline && AdsHooks::matchOnline())) return fails("AfterMatchAdsController Offline without ADS");
  if (AdsHooks::battleActive && AdsHooks::battleActive()) return fails("AfterMatchAdsController Battle is Active NOW!!");
  // Comes last because it can rewrite the stored window; a refusal above leaves storage untouched.
  if (!IsHaveAnyRewardedAdsToday()) return fails("AfterMatchAdsController to many ADS for today");
  return true;
}

bool AfterMatchAdsController::IsHaveAnyRewardedAdsToday() {
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  if (WindowExpired()) {
    prefs.SetString(DAY_KEY, InvariantDate::Format(GetServerDateTime::dtm));
    prefs.SetInt(DAY_COUNT_KEY, 0);
    return true;
  }
  const int count = prefs.GetInt(DAY_COUNT_KEY, 0);
  const int cap = PropManager::GetConfigInt(JKEY_COUNT);
  platform::Log::Info("AfterMatchAdsController countOfAdsVievedToday:{} / max:{}", count, cap);
  // With a cap of 5, counts 0 to 4 allow another ad and 5 refuses it.
  return count < cap;
}

int AfterMatchAdsController::TodayCount() const {
  // Reads an expired window as zero without rewriting it, so asking for the count has no side
  // effect.
  return WindowExpired() ? 0 : platform::Storage::Protected().GetInt(DAY_COUNT_KEY, 0);
}

void AfterMatchAdsController::RegisterRewardedAd() {
  IsRewardMiltiplyViewed = true;
  // The count must be read before the new date is stored. With 4 ads left from an expired window
  // this gives 1; after writing the date first, the old 4 would pass as current and give 5.
  const int count = TodayCount() + 1;
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  prefs.SetString(DAY_KEY, InvariantDate::Format(GetServerDateTime::dtm));
  prefs.SetInt(DAY_COUNT_KEY, count);
}

bool BeforeMatchAdsController::NeedShowAdsBeforeMatch() {
  // The three conditions are evaluated up front, without short-circuiting, so that the log shows
  // each of them.
  const bool enabled = PropManager::GetConfigBool("BeforeMatchAdsEnable");
  const bool days = TimeInGame() > Days(PropManager::GetConfigInt("DayStartShowingBeforeMatchAds"));
  const bool noDonate = PropManager::DaysWithoutDonate() > PropManager::GetConfigInt("DaysAfterDonateToShowAds");
  platform::Log::Info("BeforeMatchAdsController: enabled {}, days in game {}, days without a purchase {}", enabled, days,
                      noDonate);
  const bool show = enabled && days && noDonate;
  platform::Log::Info("BeforeMatchAdsController: show {}", show);
  return show;
}

void BeforeMatchAdsController::TryShowAdsBeforeMatch(const std::function<void()>& action) {
  if (NeedShowAdsBeforeMatch()) {
    AdvertisingViewer::Instance().ShowSkipping(AdViewCategory::InterBeforeMatch, action);
    return;
  }
  if (action) action();
}
