#pragma once
// The offer-wall rewards owed to the player. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include "server/library/ListItemResponse.h"
#include "server/library/legacy/UserOfferWall.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class OfferWallsAPI {
 public:
  OfferWallsAPI() = delete;

  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::OfferWalls::UserOfferWall>>
  GetAll();
};

}  // namespace DAL::Legacy
