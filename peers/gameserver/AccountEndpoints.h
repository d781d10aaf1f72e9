#pragma once
// The account side of the game server: authorization and account creation, the
// login-and-password accounts, and (registered with them) the profile, friends, map cache,
// news and quest families. Writes are checked against the token of their user.
#include <filesystem>

#include "peers/gameserver/EndpointTable.h"

namespace peers {

// Registers every family of the account side.
void RegisterAccountEndpoints(EndpointTable& table);

void RegisterFriendEndpoints(EndpointTable& table);
void RegisterMapCacheEndpoints(EndpointTable& table);
void RegisterNewsAndQuestEndpoints(EndpointTable& table);
// Replaces the published news by the active items of a JSON list of news records; false when
// the file is missing or is no list.
bool PublishNews(UserDatabase& db, const std::filesystem::path& file);

}  // namespace peers
