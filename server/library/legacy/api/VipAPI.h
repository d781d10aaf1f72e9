#pragma once
// The VIP end. The write sends the end date as the custom field "End" (ticks), not as "data". Reads are direct and
// carry "userId"; group writes are postponed and carry "token" and "data" unless said otherwise.
#include "server/library/AloneValueResponse.h"
#include "server/library/legacy/VipInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class VipAPI {
 public:
  VipAPI() = delete;

  static WriteHandler Set(Vantor::Legacy::Vip::VipInfo info);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::Vip::VipInfo>> Get();
};

}  // namespace DAL::Legacy
