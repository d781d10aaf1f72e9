#include "server/library/account/api/QuestsAPI.h"

#include "server/library/account/RoutePath.h"
#include "server/library/account/StatQuestEndRequest.h"

namespace DAL {

using Vantor::Common::Requests::Param;

BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response> QuestsAPI::End(uint8_t questId, int32_t seconds,
                                                                              std::array<bool, 3> stars) {
  Vantor::Common::Quests::StatQuestEndRequest request(RoutePath::Quests::End);
  request.QuestId = questId;
  request.Star1 = stars[0];
  request.Star2 = stars[1];
  request.Star3 = stars[2];
  request.End = seconds;
  request.Params = Param::Token | Param::Data;
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::Response>(request);
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Quests::StatQuestInfo>>
QuestsAPI::GetStats() {
  Vantor::Common::Requests::SimpleRequest request(RoutePath::Quests::Stat);
  request.Params = Param::UserId;
  return BaseServerApi::CallServerAsync<
      Vantor::Common::Responses::ListItemResponse<Vantor::Common::Quests::StatQuestInfo>>(request);
}

}  // namespace DAL
