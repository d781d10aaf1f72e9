#pragma once
// The owned consumables and the equipped pair. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/AloneValueResponse.h"
#include "server/library/ListItemResponse.h"
#include "server/library/legacy/UserConsumable.h"
#include "server/library/legacy/UserConsumableUsed.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class ConsumableAPI {
 public:
  ConsumableAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::Consumables::UserConsumable> rows);
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Consumables::UserConsumable>>
  GetAll();
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::Weapons::UserConsumableUsed>>
  GetUsed();
  // Direct. Names the user by id, so it carries the token too: the server checks that they match.
  static WriteHandler SetUsed(Vantor::Legacy::Weapons::UserConsumableUsed used);
};

}  // namespace DAL::Legacy
