#pragma once
// Builder map modules, the stored map, votes and building blocks. Reads are direct and carry "userId"; group writes are
// postponed and carry "token" and "data" unless said otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "server/library/AloneValueResponse.h"
#include "server/library/BuildedMapData.h"
#include "server/library/ListItemResponse.h"
#include "server/library/MapInfo.h"
#include "server/library/UserCraftBlock.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class DidArereAPI {
 public:
  DidArereAPI() = delete;

  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<int32_t>> GetModules();
  static WriteHandler SetModules(int32_t amount);
  // Direct; the map travels as its JSON text.
  static WriteHandler SaveMap(std::string mapName, bool active, const Vantor::Legacy::DidArere::BuildedMapData& map);
  // Direct. No caller in the client.
  static WriteHandler Vote(int64_t mapId, uint8_t vote);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::DidArere::MapInfo>>
  LoadMap();
  static WriteHandler SetBlocks(std::vector<Vantor::Legacy::DidArere::UserCraftBlock> rows);
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::ListItemResponse<Vantor::Legacy::DidArere::UserCraftBlock>>
  GetBlocksAll();
  // Direct, with the token. No caller in the client.
  static BaseServerApi::HandlerPtr<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Legacy::DidArere::UserCraftBlock>>
  GetBlock(int16_t blockId);
};

}  // namespace DAL::Legacy
