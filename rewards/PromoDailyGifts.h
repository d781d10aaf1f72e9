#pragma once
// The daily-gift promo: one configured set of prizes per server day, day after day in the
// configured sequence, shown on the pack details menu. The position in the sequence and the
// date of the last gift are kept on the game server; "PromoDailyGifts" switches the promo on
// (any integer but 0) and "PromoDailyGiftsConfig" lists its days. The garage holds the
// component; its start runs the daily check. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/task/Task.h"
#include "rewards/Prize.h"

class PromoDailyGifts : public platform::Component {
 public:
  struct DailyPrize {
    int32_t dayIndex = 0;
    std::vector<Prize> prizes;
  };
  // The pack details menu's kind for the daily gifts.
  static constexpr int32_t PackTypePromoDailyGifts = 2;
  static constexpr const char* ClearedDate = "2000-01-01 01:01:01";

  // The index of the next day to give (negative: the promo has ended) and the server time of
  // the last gift, as ticks.
  static inline int32_t PromoDailyGiftsIndex = 0;
  static inline int64_t PromoDailyGiftsDate = 0;

  // After the last configured day the index becomes _loopCycle - 1: 1 starts again at day 0,
  // 0 ends the promo.
  int8_t _loopCycle = 1;
  int32_t _currentDayIndex = 0;
  std::vector<DailyPrize> _prizes;
  std::vector<DailyPrize> newPrizes;

  // Part of the user-data load: reads the stored state; a failure leaves it as it is.
  static platform::Task LoadData();
  virtual void Initialize();
  void ClearData();
  void ProceedData();
  void SaveData();
  std::string GeneratePrizesJson() const;
  // False for a text that is not a list of days.
  static bool ParseConfig(std::string_view json, std::vector<DailyPrize>& days);

  static void ResetForTests();

 protected:
  void Start() override { Initialize(); }
};
