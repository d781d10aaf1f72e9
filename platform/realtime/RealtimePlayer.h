#pragma once
// One player as this client knows it: the local player (always there; actor 0 until it is in
// a room) or another player of the current room. The client updates it in place, so a held
// player reads current properties; a player who left keeps its last state.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/realtime/RealtimeTypes.h"

namespace platform {

class RealtimeClient;

class RealtimePlayer : public std::enable_shared_from_this<RealtimePlayer> {
 public:
  // The player property key under which nicknames travel (a byte key, out of the way of
  // the game's string keys).
  static constexpr uint8_t kNickNameKey = 255;
  // A name another client sent, as this one shows it: control characters removed, at most
  // kMaxNickNameCharacters characters (UTF-8 sequences are never cut).
  static constexpr size_t kMaxNickNameCharacters = 32;
  static std::string CleanNickName(std::string_view name);

  RealtimePlayer(std::weak_ptr<RealtimeClient> client, int actorNumber, bool isLocal)
      : client_(std::move(client)), actorNumber_(actorNumber), isLocal_(isLocal) {}

  int ActorNumber() const { return actorNumber_; }
  bool IsLocal() const { return isLocal_; }
  const std::string& NickName() const { return nickName_; }
  // Empty for other players unless the room publishes user ids.
  const std::string& UserId() const { return userId_; }
  bool IsMasterClient() const;
  const RealtimeTable& CustomProperties() const { return properties_; }

  // Merges the changes here at once (a null value removes a key) and sends them; every
  // client of the room, this one included, gets the change callback when the service has
  // applied them. Before joining, the local player's properties go with the join. False
  // when nothing can be sent (no client, another player outside a room).
  bool SetCustomProperties(const RealtimeTable& changes, const RealtimeTable& expected = {});
  // The local player only.
  bool SetNickName(std::string nickName);

 private:
  friend class RealtimeClient;
  std::weak_ptr<RealtimeClient> client_;
  int actorNumber_;
  bool isLocal_;
  std::string nickName_;
  std::string userId_;
  RealtimeTable properties_;
};

using PlayerPtr = std::shared_ptr<RealtimePlayer>;

}  // namespace platform
