#pragma once
// The player profile on the game server: read by user id, changed by the number-field and
// name writes and the profile setup, each checked against the writer's token.
#include <cstdint>
#include <optional>

#include "peers/gameserver/EndpointTable.h"
#include "peers/gameserver/UserDatabase.h"
#include "platform/data/JsonValue.h"

namespace peers {

void RegisterProfileEndpoints(EndpointTable& table);

// Creates the profile of a new account (idempotent).
bool EnsureProfile(UserDatabase& db, int64_t userId);
// The profile record as the client reads it (UserProfile); nothing for an unknown user.
std::optional<platform::JsonValue> ProfileOf(UserDatabase& db, int64_t userId);

}  // namespace peers
