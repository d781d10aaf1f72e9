#pragma once
// The map cache that carries user-built maps into rooms. All direct requests.
#include <cstdint>
#include <string>

#include "server/library/AloneValueResponse.h"
#include "server/library/BaseServerApi.h"
#include "server/library/MapCacheResponse.h"

namespace DAL {

class MapCacheAPI {
 public:
  MapCacheAPI() = delete;

  // Sends only "itemId".
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::MapCacheResponse> Load(int64_t mapId);
  // The reply's value is the new map id.
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<int64_t>> Save(std::string mapData,
                                                                                                std::string mapName);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response> Clear(int64_t mapId);
};

}  // namespace DAL
