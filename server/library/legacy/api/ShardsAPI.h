#pragma once
// The player's shards. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/ShardInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class ShardsAPI {
 public:
  ShardsAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::Shards::ShardInfo> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Shards::ShardInfo>>
  GetAll();
};

}  // namespace DAL::Legacy
