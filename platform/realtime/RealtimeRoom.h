#pragma once
// The room this client is in, kept up to date by the client: options, custom properties,
// players and the master client. Writes go through the client to the service.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeTypes.h"

namespace platform {

class RealtimeClient;

class RealtimeRoom {
 public:
  explicit RealtimeRoom(std::weak_ptr<RealtimeClient> client) : client_(std::move(client)) {}

  const std::string& Name() const { return name_; }
  int PlayerCount() const { return static_cast<int>(players_.size()); }
  int MaxPlayers() const { return maxPlayers_; }  // 0: no limit
  bool IsOpen() const { return isOpen_; }
  bool IsVisible() const { return isVisible_; }
  bool HasPassword() const { return hasPassword_; }
  bool PublishUserId() const { return publishUserId_; }
  const RealtimeTable& CustomProperties() const { return properties_; }
  const std::vector<std::string>& PropertiesListedInLobby() const { return lobbyKeys_; }
  const std::vector<std::string>& ExpectedUsers() const { return expectedUsers_; }
  int MasterClientId() const { return masterActor_; }
  const std::vector<std::string>& MasterOnlyProperties() const { return masterKeys_; }
  // Whether the table names a key that only the master writes.
  bool TouchesMasterOnly(const RealtimeTable& changes) const;

  // Every player of the room, the local one included, by actor number.
  std::vector<PlayerPtr> Players() const;
  PlayerPtr FindPlayer(int actorNumber) const;

  // As RealtimePlayer::SetCustomProperties, for the room's table.
  bool SetCustomProperties(const RealtimeTable& changes, const RealtimeTable& expected = {});
  bool SetIsOpen(bool open);
  bool SetIsVisible(bool visible);
  bool SetMaxPlayers(int maxPlayers);
  bool SetExpectedUsers(std::vector<std::string> userIds);

 private:
  friend class RealtimeClient;
  std::weak_ptr<RealtimeClient> client_;
  std::string name_;
  int maxPlayers_ = 0;
  bool isOpen_ = true;
  bool isVisible_ = true;
  bool hasPassword_ = false;
  bool publishUserId_ = false;
  RealtimeTable properties_;
  std::vector<std::string> lobbyKeys_;
  std::vector<std::string> expectedUsers_;
  std::vector<std::string> masterKeys_;
  int masterActor_ = 0;
  std::map<int, PlayerPtr> players_;
};

}  // namespace platform
