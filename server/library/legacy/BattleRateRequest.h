#pragma once
// The battle rating write: win rate and streak as its "data".
#include <string>
#include <tuple>
#include <utility>

#include "platform/data/JsonField.h"
#include "server/library/SimpleRequest.h"
#include "server/library/legacy/Streak.h"
#include "server/library/legacy/WinRate.h"

namespace Vantor::Legacy::Statistics {

class BattleRateRequest : public Vantor::Common::Requests::SimpleRequest {
 public:
  explicit BattleRateRequest(std::string path) : SimpleRequest(std::move(path)) {}

  Statistics::WinRate WinRate;
  Statistics::Streak Streak;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("WinRate", &BattleRateRequest::WinRate),
                      platform::JsonField("Streak", &BattleRateRequest::Streak)};
  }
};

}  // namespace Vantor::Legacy::Statistics
