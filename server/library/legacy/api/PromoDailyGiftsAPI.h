#pragma once
// The daily gifts: index and date travel as custom fields, "data" is "{}". Reads are direct and carry "userId"; group
// writes are postponed and carry "token" and "data" unless said otherwise.
#include "server/library/AloneValueResponse.h"
#include "server/library/legacy/PromoGiftsInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class PromoDailyGiftsAPI {
 public:
  PromoDailyGiftsAPI() = delete;

  static WriteHandler Set(const Vantor::Legacy::PromoGifts::PromoGiftsInfo& info);
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::PromoGifts::PromoGiftsInfo>>
  Get();
};

}  // namespace DAL::Legacy
