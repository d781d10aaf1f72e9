#pragma once
// Sales on single items. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/ItemSaleInfo.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class ItemSalesAPI {
 public:
  ItemSalesAPI() = delete;

  static WriteHandler SetGroup(std::vector<Vantor::Legacy::ItemSales::ItemSaleInfo> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::ItemSales::ItemSaleInfo>>
  GetAll();
};

}  // namespace DAL::Legacy
