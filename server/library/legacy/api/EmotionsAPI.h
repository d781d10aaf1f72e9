#pragma once
// The owned emotes by 16-bit id. Reads are direct and carry "userId"; group writes are postponed
// and carry "token" and "data" unless said otherwise.
#include <cstdint>
#include <vector>

#include "server/library/ListItemResponse.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class EmotionsAPI {
 public:
  EmotionsAPI() = delete;

  static WriteHandler SetGroup(std::vector<int16_t> rows);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<int16_t>> GetAll();
};

}  // namespace DAL::Legacy
