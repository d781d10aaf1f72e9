#pragma once
// The chest prize history. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/ChestHistoryRow.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class ChestAPI {
 public:
  ChestAPI() = delete;

  static WriteHandler SetHistoryGroup(std::vector<Vantor::Legacy::Chest::ChestHistoryRow> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Chest::ChestHistoryRow>>
  GetHistory();
};

}  // namespace DAL::Legacy
