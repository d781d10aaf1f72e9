#pragma once
// Quest statistics. No caller in the client.
#include <array>
#include <cstdint>

#include "server/library/BaseServerApi.h"
#include "server/library/ListItemResponse.h"
#include "server/library/account/StatQuestInfo.h"

namespace DAL {

class QuestsAPI {
 public:
  QuestsAPI() = delete;

  // Exactly three star flags, in star order.
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response> End(uint8_t questId, int32_t seconds,
                                                                            std::array<bool, 3> stars);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Quests::StatQuestInfo>>
  GetStats();
};

}  // namespace DAL
