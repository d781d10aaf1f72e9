#include "server/library/account/api/MapCacheAPI.h"

#include "server/library/MapCacheRequest.h"
#include "server/library/account/RoutePath.h"

namespace DAL {

using Vantor::Common::Requests::Param;

BaseServerApi::HandlerPtr<Vantor::Common::Responses::MapCacheResponse> MapCacheAPI::Load(int64_t mapId) {
  return BaseServerApi::ItemOperation<Vantor::Common::Responses::MapCacheResponse>(mapId, RoutePath::MapCache::Load);
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<int64_t>> MapCacheAPI::Save(
    std::string mapData, std::string mapName) {
  Vantor::Common::Requests::MapCacheRequest request(RoutePath::MapCache::Save, std::move(mapData), std::move(mapName));
  request.Params = Param::Token | Param::Data;
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::AloneValueResponse<int64_t>>(request);
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response> MapCacheAPI::Clear(int64_t mapId) {
  Vantor::Common::Requests::SimpleRequest request(RoutePath::MapCache::Clear);
  request.Params = Param::Token;
  request.CustomValues = platform::HttpForm{{"mapId", std::to_string(mapId)}};
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::Response>(request);
}

}  // namespace DAL
