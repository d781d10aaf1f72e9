#pragma once
// The achievements as one text. No caller in the client. Reads are direct and carry "userId"; group writes are
// postponed and carry "token" and "data" unless said otherwise.
#include <string>

#include "server/library/AloneValueResponse.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class AchieveAPI {
 public:
  AchieveAPI() = delete;

  static WriteHandler Set(std::string achievements);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<std::string>> Get();
};

}  // namespace DAL::Legacy
