#pragma once
// The chat decorations. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include "server/library/AloneValueResponse.h"
#include "server/library/legacy/ChatItemsInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class ChatItemsAPI {
 public:
  ChatItemsAPI() = delete;

  static WriteHandler Set(Vantor::Legacy::ChatItems::ChatItemsInfo info);
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::ChatItems::ChatItemsInfo>>
  Get();
};

}  // namespace DAL::Legacy
