#include "server/library/account/api/LegacyUserAPI.h"

#include "server/library/account/RoutePath.h"
#include "server/library/legacy/api/RoutePathLegacy.h"

namespace DAL::Legacy {

WriteHandler UserAPI::SetNumField(int32_t val, Vantor::Enums::FieldType type) {
  return LegacyCalls::WriteFields(RoutePath::Legacy::UserData::SetNum,
                                  {{"val", std::to_string(val)}, {"type", std::to_string(static_cast<int32_t>(type))}},
                                  Param::Token, Mode::Postponed);
}

WriteHandler UserAPI::SetName(std::string name) {
  return LegacyCalls::WriteFields(DAL::RoutePath::UserData::SetName, {{"val", std::move(name)}}, Param::Token,
                                  Mode::Direct);
}

}  // namespace DAL::Legacy
