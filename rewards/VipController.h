#pragma once
// VIP status: one date in server time at which VIP ends. The game server keeps it; it is read
// once the user data is loaded and written back whenever a purchase extends it. While VIP
// lasts the finish screens and the battle-royale reward add a configured percent (ApplyBonus)
// and the second upgrade slot opens. The controller keeps the end deadline on the date
// manager, a one-second countdown, and asks for the two expiry reminders. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "rewards/Bonus.h"

namespace VipSystem {

// One VIP product: its purchase id, the days it adds, the price text on its block (whole
// Energy in the web-portal build, the store's price text elsewhere).
class VipProduct {
 public:
  VipProduct(std::string purchaseId, int32_t days, std::string price)
      : PurchaseId(std::move(purchaseId)), Days(days), Price(std::move(price)) {}
  std::string PurchaseId;
  int32_t Days = 0;
  std::string Price;
};

}  // namespace VipSystem

class VipController : public Singleton<VipController> {
 public:
  using VipProduct = VipSystem::VipProduct;
  static constexpr const char* SUBSCRIBE_PRICE_CONFIG_KEY = "VipSubscribeInfo";
  // The reminder kinds and their localisation keys (title, text).
  static constexpr int32_t VipDayLost = 1004;
  static constexpr int32_t VipHourLost = 1005;

  // Whether VIP is active; the time left.
  Event<VipController, bool> VipStatusChanged{EventStart::EmptyHandler};
  Event<VipController, TimeSpan> VipTimerTick{EventStart::EmptyHandler};

  VipController();

  // Reads the bonuses and products, then starts the load of the end date; returns at once.
  void Init();
  void FillConfigData();
  void FillData();
  // Reads the end date from the game server; completeCallback runs only after a reply.
  static platform::Task LoadData(std::function<void()> completeCallback);

  const std::vector<VipProduct>& Products() const { return _products; }
  DateTime VipEndTime() const { return _vipEndTime; }
  TimeSpan TimeLeft() const;
  bool HaveVip() const { return TimeLeft() > TimeSpan(); }

  // The VIP extra of a reward of that amount and kind (not the total): amount x percent / 100
  // in single precision, rounded halves away from zero; 0 without such a bonus. It does not
  // look at HaveVip: callers add it when they grant a VIP reward.
  static int32_t ApplyBonus(int32_t value, Bonus::Type type);

  // Buys one product; successCallback runs after the end has been extended.
  void Purchase(const VipProduct& product, std::function<void()> successCallback = {});
  // Extends the end by the product's days from the later of the known end and now.
  void OnBuySuccess(const VipProduct& product);
  // Stores the end, writes it to the game server and raises VipStatusChanged.
  void UpdateVipEndTime(const DateTime& end);
  void InitTimers();
  void SaveData();

  // "1093" with the days rounded up from two days on, else "hh:mm:ss" with whole hours.
  static std::string GetFormattedTimer(const TimeSpan& timeLeft);

 private:
  static platform::Task TimerProcess();
  // Reloads the end (a purchase never builds on a stale end), then extends it.
  static platform::Task ReloadAndExtend(VipProduct product, std::function<void()> successCallback);
  // Reads the end from the game server: `replied` after a parsed reply, `taken` when it set
  // the end.
  static platform::Task Reload(bool& replied, bool& taken);

  std::vector<VipProduct> _products;
  std::vector<Bonus> _bonuses;
  platform::TaskHandle _timerRoutine;
  DateTime _vipEndTime;
};
