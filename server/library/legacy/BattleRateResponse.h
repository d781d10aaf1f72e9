#pragma once
// The battle rating read: win rate and streak.
#include <tuple>

#include "platform/data/JsonField.h"
#include "server/library/Response.h"
#include "server/library/legacy/Streak.h"
#include "server/library/legacy/WinRate.h"

namespace Vantor::Legacy::Statistics {

class BattleRateResponse : public Vantor::Common::Responses::Response {
 public:
  Statistics::WinRate WinRate;
  Statistics::Streak Streak;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Response::JsonFields(),
                          std::tuple{platform::JsonField("WinRate", &BattleRateResponse::WinRate),
                                     platform::JsonField("Streak", &BattleRateResponse::Streak)});
  }
};

}  // namespace Vantor::Legacy::Statistics
