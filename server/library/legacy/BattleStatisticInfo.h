#pragma once
// The player's battle totals.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::Statistics {

class BattleStatisticInfo {
 public:
  int32_t DeathMatchWins = 0;
  int32_t TeamBattleWins = 0;
  int32_t KillCounter = 0;
  int32_t MaxScoreArena = 0;
  int32_t Wins = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("DeathMatchWins", &BattleStatisticInfo::DeathMatchWins),
                      platform::JsonField("TeamBattleWins", &BattleStatisticInfo::TeamBattleWins),
                      platform::JsonField("KillCounter", &BattleStatisticInfo::KillCounter),
                      platform::JsonField("MaxScoreArena", &BattleStatisticInfo::MaxScoreArena),
                      platform::JsonField("Wins", &BattleStatisticInfo::Wins)};
  }
};

}  // namespace Vantor::Legacy::Statistics
