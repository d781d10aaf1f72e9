#pragma once
// Timed upgrades and the upgrade points. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <cstdint>
#include <vector>

#include "server/library/AloneValueResponse.h"
#include "server/library/ListItemResponse.h"
#include "server/library/legacy/UpgradeInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class UpgradesAPI {
 public:
  UpgradesAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::Upgrades::UpgradeInfo> rows);
  // Direct. No caller in the client.
  static WriteHandler SetAlone(Vantor::Legacy::Upgrades::UpgradeInfo row);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Upgrades::UpgradeInfo>>
  GetAll();
  // Names the user by id, so it carries the token too: the server checks that they match.
  static WriteHandler SetPoints(int32_t amount);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<int32_t>> GetPoints();
};

}  // namespace DAL::Legacy
