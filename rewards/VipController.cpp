/*
 * Manages the VIP end time, the products on sale and the bonuses VIP gives. Construction fills the
 * bonuses and products and starts a read of the end time; a reply starts the timers and announces
 * the status. A paid purchase reads the end again where it can, adds the product's days, stores
 * the result and restarts the timers. Tasks and callbacks can outlive the controller, so several
 * of them check Exists() before touching the instance.
 */
#include "rewards/VipController.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "core/DateManager.h"
#include "core/Defines.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "core/TimeCounterType.h"
#include "platform/data/JsonValue.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "rewards/OfferHooks.h"

namespace {

constexpr const char* DaysKey = "1093";

// The localised text of a key, or the key itself while the table has none.
std::string Text(const char* key) {
  return platform::Localization::Exists(key) ? platform::Localization::Get(key) : std::string(key);
}

platform::Ref<DateManager> Host() { return DateManager::Instance(); }

}  // namespace

VipController::VipController() { Init(); }

void VipController::Init() {
  FillConfigData();
  _products.clear();
  if (Defines::Poki()) {
    // The web portal sells VIP for Energy: the first two entries of the configured list.
    const auto list = platform::JsonValue::Parse(PropManager::GetConfigurationString(SUBSCRIBE_PRICE_CONFIG_KEY));
    if (list && list.Value().IsArray()) {
      // The limit counts products added, and a shorter list simply gives fewer.
      for (size_t i = 0; i < list.Value().Size() && _products.size() < 2; ++i) {
        const platform::JsonValue& entry = list.Value().At(i);
        // The price may be configured as text or as a number; both end up as text, which Purchase
        // parses again.
        const platform::JsonValue& price = entry["Price"];
        _products.emplace_back(entry["PurchaseId"].StringOr(""), static_cast<int32_t>(entry["Days"].IntOr(0)),
                               price.IsString() ? price.StringOr("") : std::to_string(price.IntOr(0)));
      }
    } else {
      platform::Log::Error("VipController: \"{}\" is not a list of products", SUBSCRIBE_PRICE_CONFIG_KEY);
    }
  } else if (OfferHooks::vipStoreProducts) {
    for (OfferHooks::StoreProduct& product : OfferHooks::vipStoreProducts())
      _products.emplace_back(std::move(product.id), product.days, std::move(product.price));
  }
  FillData();
}

void VipController::FillConfigData() {
  _bonuses.clear();
  for (Bonus::Type type : Bonus::All) _bonuses.emplace_back(type, PropManager::GetConfigFloat(Bonus::TypeName(type)));
}

void VipController::FillData() {
  if (!OfferHooks::loadVip) return;  // nothing to read from
  platform::Ref<DateManager> host = Host();
  if (!host) return;
  // Runs only when the server replied. The status event fires even without VIP, so listeners learn
  // that outcome too, while timers start only for a running VIP.
  host->StartTask(LoadData([] {
    if (!VipController::Exists()) return;
    VipController& vip = VipController::Instance();
    if (vip.HaveVip()) vip.InitTimers();
    vip.VipStatusChanged.Invoke(vip.HaveVip());
  }));
}

platform::Task VipController::Reload(bool& replied, bool& taken) {
  // `replied` means the server answered at all, `taken` that its end time was adopted. An error
  // reply sets the first and not the second.
  replied = taken = false;
  if (!OfferHooks::loadVip) co_return;
  // The hook fills this reply by reference; as a local of the coroutine it stays alive across the
  // wait below.
  OfferHooks::VipReply reply;
  platform::Task load = OfferHooks::loadVip(reply);
  co_await std::move(load);
  // The controller may have gone during the wait, so it is checked before Instance() is used.
  if (!reply.replied || !Exists()) co_return;  // a transport failure: nothing is known
  replied = true;
  // Only a reply without an error that carries a value says when VIP ends: an error reply
  // keeps the end already known, so a failed read never takes paid days away.
  if (reply.error == 0 && reply.hasValue) {
    Instance()._vipEndTime = reply.end;
    taken = true;
  } else if (reply.error != 0) {
    platform::Log::Warning("VipController: the VIP read answered error {}; the known end stays", reply.error);
  }
}

platform::Task VipController::LoadData(std::function<void()> completeCallback) {
  bool replied = false, taken = false;
  platform::Task reload = Reload(replied, taken);
  co_await std::move(reload);
  // A transport failure leaves everything as it was: no deadline, no countdown, no event.
  if (replied && completeCallback) completeCallback();
}

TimeSpan VipController::TimeLeft() const { return _vipEndTime - GetServerDateTime::dtm; }

// Returns only the extra amount, not the raised value, and does not check whether VIP is running;
// that is left to the caller.
int32_t VipController::ApplyBonus(int32_t value, Bonus::Type type) {
  float fraction = 0;
  if (Exists()) {
    for (const Bonus& bonus : Instance()._bonuses) {
      if (bonus.type != type) continue;
      fraction = bonus.value / 100.0f;
      break;
    }
  } else {
    fraction = PropManager::GetConfigFloat(Bonus::TypeName(type)) / 100.0f;
  }
  // Halves round away from zero: a 25 percent bonus on 10 is 2.5 and gives 3.
  const double extra = std::round(static_cast<double>(fraction * static_cast<float>(value)));
  // Converting a non-finite or too large double to int32_t would be undefined, so such a result
  // gives no bonus.
  if (!std::isfinite(extra) || extra > INT32_MAX || extra < INT32_MIN) return 0;
  return static_cast<int32_t>(extra);
}

void VipController::Purchase(const VipProduct& product, std::function<void()> successCallback) {
  // Shared by both ways of paying. It moves successCallback out when it runs, so it is meant to be
  // called once.
  auto onPaid = [product, successCallback = std::move(successCallback)]() mutable {
    VipController& vip = VipController::Instance();
    platform::Ref<DateManager> host = Host();
    // With a host and a read hook the days are added after a fresh read; otherwise they are added
    // to the known end at once.
    if (host && OfferHooks::loadVip) {
      host->StartTask(ReloadAndExtend(product, std::move(successCallback)));
      return;
    }
    vip.OnBuySuccess(product);
    if (successCallback) successCallback();
  };
  if (Defines::Poki()) {
    char* end = nullptr;
    const long price = std::strtol(product.Price.c_str(), &end, 10);
    // The whole text has to be a positive number: "499" passes, while "4.99" stops at the point
    // and is refused before anything is paid.
    if (product.Price.empty() || *end != '\0' || price <= 0 || price > INT32_MAX) {
      platform::Log::Error("VipController: the price \"{}\" of {} is not a whole number", product.Price, product.PurchaseId);
      return;
    }
    // A missing or refused payment ends here, so no days are added and successCallback does not
    // run.
    if (!OfferHooks::pay || !OfferHooks::pay(Price::GetPrice(static_cast<int32_t>(price), CurrencyType::ENERGY), CurrencyLogCategory::VIP_SUBSCRIPTION))
      return;
    onPaid();
    return;
  }
  if (!OfferHooks::purchase) {
    platform::Log::Error("VipController: no store to buy {} from", product.PurchaseId);
    return;
  }
  OfferHooks::purchase(product.PurchaseId, std::move(onPaid));
}

// Product and callback are taken by value because the coroutine still needs them after the wait,
// when the caller's copies may be gone.
platform::Task VipController::ReloadAndExtend(VipProduct product, std::function<void()> successCallback) {
  // The days are added to the end the game server holds now, not to one read long ago (or
  // never, when the first read failed).
  bool replied = false, taken = false;
  platform::Task reload = Reload(replied, taken);
  co_await std::move(reload);
  if (!Exists()) co_return;  // the run was reset meanwhile
  // The purchase is already paid, so a failed read does not stop the days from being added.
  if (!taken) platform::Log::Warning("VipController: the end could not be read again; the known end is extended");
  Instance().OnBuySuccess(product);
  if (successCallback) successCallback();
}

void VipController::OnBuySuccess(const VipProduct& product) {
  // With 10 days left, a 30-day product ends 40 days from now; without VIP it ends 30 days from
  // now, so a lapsed period is not counted.
  const DateTime base = HaveVip() ? _vipEndTime : GetServerDateTime::dtm;
  UpdateVipEndTime(base.AddDays(product.Days));
  InitTimers();
}

void VipController::UpdateVipEndTime(const DateTime& end) {
  // The new end is set before the save and the event, so listeners that ask HaveVip or TimeLeft
  // already see it.
  _vipEndTime = end;
  if (OfferHooks::saveVip) OfferHooks::saveVip(_vipEndTime);
  VipStatusChanged.Invoke(HaveVip());
}

void VipController::SaveData() {
  if (OfferHooks::saveVip) OfferHooks::saveVip(_vipEndTime);
}

// Called again whenever the end moves through a purchase, so the deadline, the reminders and the
// ticking all follow the new end.
void VipController::InitTimers() {
  platform::Ref<DateManager> host = Host();
  if (host) {
    host->SetTimeCounter(
        TimeCounterType::VipEnd, _vipEndTime,
        [] {
          // Fires when the deadline is reached and reports the loss of VIP directly.
          if (VipController::Exists()) VipController::Instance().VipStatusChanged.Invoke(false);
        },
        false);
  }
  const auto seconds = static_cast<int64_t>(TimeLeft().TotalSeconds());
  if (OfferHooks::sendNotification) {
    // The delays count back from the end: with 172800 seconds left, the hour reminder is due in
    // 169200 and the day reminder in 86400.
    OfferHooks::sendNotification(VipHourLost, Text("1221"), Text("1222"), seconds - 3600);
    OfferHooks::sendNotification(VipDayLost, Text("1219"), Text("1220"), seconds - 86400);
  }
  if (!host) return;
  // The previous loop is stopped first, or two would run and VipTimerTick would fire twice a
  // second.
  if (_timerRoutine) host->StopTask(_timerRoutine);
  _timerRoutine = host->StartTask(TimerProcess());
}

platform::Task VipController::TimerProcess() {
  // Both conditions are tested again after each wait, so the loop ends by itself when VIP runs out
  // or the controller is gone.
  while (Exists() && Instance().HaveVip()) {
    Instance().VipTimerTick.Invoke(Instance().TimeLeft());
    co_await QuelYielders::WaitForSecondsRealTime(1.0f);
  }
}

std::string VipController::GetFormattedTimer(const TimeSpan& timeLeft) {
  if (timeLeft.TotalDays() >= 2.0) {
    // Part days round up: 2.1 days left shows as 3.
    const auto days = static_cast<int64_t>(std::ceil(timeLeft.TotalDays()));
    if (!platform::Localization::Exists(DaysKey)) return fmt::format("{} DAYS", days);
    return platform::Localization::Format(DaysKey, days);
  }
  // Hours are taken from the total and not wrapped at 24, so 47 and a half hours shows as
  // 47:30:00.
  const int64_t hours = timeLeft.Ticks() / TimeSpan::TicksPerHour;
  return fmt::format("{:02}:{:02}:{:02}", hours, timeLeft.Minutes(), timeLeft.Seconds());
}
