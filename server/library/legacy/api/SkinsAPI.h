#pragma once
// Owned skins, custom skins and suits, and the worn skin. Reads are direct and carry "userId"; group writes are
// postponed and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/SkinCurrentResponse.h"
#include "server/library/legacy/SkinState.h"
#include "server/library/legacy/UserSkin.h"
#include "server/library/legacy/UserSkinCustom.h"
#include "server/library/legacy/UserSuite.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class SkinsAPI {
 public:
  SkinsAPI() = delete;

  static WriteHandler SetSimpleGroup(std::vector<Vantor::Legacy::Skins::UserSkin> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Skins::UserSkin>>
  GetSimpleAll();
  static WriteHandler SetCustomGroup(std::vector<Vantor::Legacy::Skins::UserSkinCustom> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Skins::UserSkinCustom>>
  GetCustomAll();
  static WriteHandler SetSuitesGroup(std::vector<Vantor::Legacy::Skins::UserSuite> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::Skins::UserSuite>>
  GetSuitesAll();
  static BaseServerApi::HandlerPtr<Vantor::Legacy::Skins::SkinCurrentResponse> GetUsed();
  // Direct.
  static WriteHandler SetUsed(Vantor::Legacy::Skins::SkinState state);
};

}  // namespace DAL::Legacy
