#pragma once
// The offers shown to the player. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/UserOffer.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class OffersAPI {
 public:
  OffersAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::Offers::UserOffer> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Offers::UserOffer>>
  GetAll();
};

}  // namespace DAL::Legacy
