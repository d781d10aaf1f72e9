#pragma once
// Items lent for a trial. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/TryItemInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class TryItemAPI {
 public:
  TryItemAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::TryItemInfo> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::TryItemInfo>> GetAll();
};

}  // namespace DAL::Legacy
