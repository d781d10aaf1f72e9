#pragma once
// The owned armor pieces and the worn set. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/AloneValueResponse.h"
#include "server/library/ListItemResponse.h"
#include "server/library/legacy/UserArmor.h"
#include "server/library/legacy/UserArmorUsed.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class ArmorsAPI {
 public:
  ArmorsAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::Armors::UserArmor> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Armors::UserArmor>>
  GetAll();
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::Armors::UserArmorUsed>>
  GetUsed();
  // Direct. Names the user by id, so it carries the token too: the server checks that they match.
  static WriteHandler SetUsed(Vantor::Legacy::Armors::UserArmorUsed used);
};

}  // namespace DAL::Legacy
