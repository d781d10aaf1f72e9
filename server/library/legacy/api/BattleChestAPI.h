#pragma once
// Battle wins and chests. No caller in the client. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include "server/library/AloneValueResponse.h"
#include "server/library/legacy/BattleChestData.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class BattleChestAPI {
 public:
  BattleChestAPI() = delete;

  static WriteHandler Set(Vantor::Legacy::BattleChests::BattleChestData info);
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::BattleChests::BattleChestData>>
  Get();
};

}  // namespace DAL::Legacy
