#pragma once
// The legacy families of the game server ("api/Legacy/..."): owned and equipped items,
// cosmetics, offers, upgrades, VIP, gifts, battle progress and builder blocks. Each family
// keeps its part of the user data whole, as the client last wrote it, in the user database;
// reads by user id answer the stored part or an empty one. Every write is checked against
// the writer's token; a write that names its user by id must carry that user's token.
#include "peers/gameserver/EndpointTable.h"

namespace peers {

void RegisterLegacyEndpoints(EndpointTable& table);

}  // namespace peers
