#pragma once
// The outside services of the main job when none is named: the game server with the
// configuration host (its database under the client's data folder, so that a second run
// meets the same accounts) and the room server, each started in-process on an ephemeral
// loopback port. The configuration host is told where the room server is.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "peers/gameserver/GameServerPeer.h"
#include "peers/realtime/RoomServerPeer.h"

struct EmbeddedPeersOptions {
  std::filesystem::path dataDir;    // the client's data folder
  std::filesystem::path assetsDir;  // what the configuration host serves
  bool startGameServer = true;
  bool startRoomServer = true;
  // Where the configuration names the room server when none is started here.
  std::string roomServerHost = "127.0.0.1";
  int roomServerPort = 0;
  // Values the configuration host serves in place of the configuration's own.
  std::map<std::string, std::string, std::less<>> configValues;
};

class EmbeddedPeers {
 public:
  static constexpr const char* FolderName = "peers";

  // False (logged) when a peer that was asked for does not start.
  bool Start(const EmbeddedPeersOptions& options);
  // Stops them; what they recorded stays readable until this object goes.
  void Stop();

  // Null when not started here.
  peers::GameServerPeer* GameServer() { return gameServer_.get(); }
  peers::RoomServerPeer* RoomServer() { return roomServer_.get(); }

 private:
  std::unique_ptr<peers::RoomServerPeer> roomServer_;
  std::unique_ptr<peers::GameServerPeer> gameServer_;
};
