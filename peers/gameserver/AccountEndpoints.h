#pragma once
// The account side of the game server: authorization and account creation, the
// login-and-password accounts, and (registered with them) the profile, friends, map cache,
// news and quest families. Writes are checked against the token of their user.
#include "peers/gameserver/EndpointTable.h"

namespace peers {

// Registers every family of the account side.
void RegisterAccountEndpoints(EndpointTable& table);

void RegisterFriendEndpoints(EndpointTable& table);
void RegisterMapCacheEndpoints(EndpointTable& table);
void RegisterNewsAndQuestEndpoints(EndpointTable& table);

}  // namespace peers
