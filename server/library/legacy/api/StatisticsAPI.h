#pragma once
// Battle rating and battle totals. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include "server/library/AloneValueResponse.h"
#include "server/library/legacy/BattleRateRequest.h"
#include "server/library/legacy/BattleRateResponse.h"
#include "server/library/legacy/BattleStatisticInfo.h"
#include "server/library/legacy/Streak.h"
#include "server/library/legacy/WinRate.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class StatisticsAPI {
 public:
  StatisticsAPI() = delete;

  // No caller in the client.
  static WriteHandler SetBattleRate(Vantor::Legacy::Statistics::Streak streak,
                                    Vantor::Legacy::Statistics::WinRate winRate);
  // No caller in the client.
  static BaseServerApi::HandlerPtr<Vantor::Legacy::Statistics::BattleRateResponse> GetBattleRate();
  // Direct.
  static WriteHandler SetBattleInfo(Vantor::Legacy::Statistics::BattleStatisticInfo info);
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::Statistics::BattleStatisticInfo>>
  GetBattleInfo();
};

}  // namespace DAL::Legacy
