#pragma once
// The owned weapons and the equipped set. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/AloneValueResponse.h"
#include "server/library/ListItemResponse.h"
#include "server/library/legacy/UserWeapon.h"
#include "server/library/legacy/UserWeaponUsed.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class WeaponsAPI {
 public:
  WeaponsAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::Weapons::UserWeapon> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Weapons::UserWeapon>>
  GetAll();
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::Weapons::UserWeaponUsed>>
  GetUsed();
  // Direct.
  static WriteHandler SetUsed(Vantor::Legacy::Weapons::UserWeaponUsed used);
};

}  // namespace DAL::Legacy
