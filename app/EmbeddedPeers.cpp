#include "app/EmbeddedPeers.h"

#include "platform/log/Log.h"

bool EmbeddedPeers::Start(const EmbeddedPeersOptions& options) {
  std::string roomHost = options.roomServerHost;
  int roomPort = options.roomServerPort;
  if (options.startRoomServer) {
    roomServer_ = std::make_unique<peers::RoomServerPeer>();
    if (!roomServer_->Start(peers::RoomServerOptions{})) {
      platform::Log::Error("client: the embedded room server did not start");
      return false;
    }
    roomHost = "127.0.0.1";
    roomPort = roomServer_->Port();
    platform::Log::Info("client: embedded room server on 127.0.0.1:{}", roomPort);
  }
  if (options.startGameServer) {
    peers::GameServerOptions server;
    server.dataDir = options.dataDir / FolderName / "gameserver";
    server.assetsDir = options.assetsDir;
    server.configValues = options.configValues;
    server.realtimeHost = roomHost;
    server.realtimePort = roomPort;
    gameServer_ = std::make_unique<peers::GameServerPeer>();
    if (!gameServer_->Start(server)) {
      platform::Log::Error("client: the embedded game server did not start");
      return false;
    }
    platform::Log::Info("client: embedded game server at {}", gameServer_->BaseUrl());
    // Seats in its rooms go to user ids this game server signed in.
    if (roomServer_) roomServer_->RequireTokens(gameServer_->BaseUrl());
  }
  return true;
}

void EmbeddedPeers::Stop() {
  if (gameServer_) gameServer_->Stop();
  if (roomServer_) roomServer_->Stop();
}
