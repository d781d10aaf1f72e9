/*
 * Brings the peers up in the order room server, game server, chat server, since each later one is
 * configured with the address of one already running. The chat port goes the other way: it is
 * picked before the game server starts and used for the chat server afterwards. A failed start
 * returns at once and leaves the peers started so far running until Stop, which goes through them
 * in reverse order.
 */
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
    // The chat server's port goes into the configuration before it starts: it needs this game
    // server's address for its logins.
    const bool chat = options.startChatServer;
    // Only a number is chosen here. StartChat must get this same one, because the game server has
    // already been told it.
    if (chat) server.chatPort = peers::ChatServerPeer::FreePort(server.chatHost);
    gameServer_ = std::make_unique<peers::GameServerPeer>();
    if (!gameServer_->Start(server)) {
      platform::Log::Error("client: the embedded game server did not start");
      return false;
    }
    platform::Log::Info("client: embedded game server at {}", gameServer_->BaseUrl());
    // Seats in its rooms go to user ids this game server signed in.
    if (roomServer_) roomServer_->RequireTokens(gameServer_->BaseUrl());
    if (chat && !StartChat(options, server.chatPort)) return false;
  }
  return true;
}

bool EmbeddedPeers::StartChat(const EmbeddedPeersOptions& options, int port) {
  peers::ChatServerOptions chat;
  chat.port = port;
  chat.dataDir = (options.dataDir / FolderName / "chat").string();
  // The path is appended directly, so the base URL has to end in a slash.
  chat.sessionCheckUrl = gameServer_->BaseUrl() + "api/Account/CheckToken";
  chatServer_ = std::make_unique<peers::ChatServerPeer>();
  if (port == 0 || !chatServer_->Start(chat)) {
    // Without the object, Stop passes over the chat server and the run continues as if none had
    // been asked for.
    chatServer_.reset();
    if (options.chatServerRequired) {
      platform::Log::Error("client: the embedded chat server did not start");
      return false;
    }
    platform::Log::Warning("client: the embedded chat server did not start; the run goes on without the chat");
    return true;
  }
  platform::Log::Info("client: embedded chat server on 127.0.0.1:{}", chatServer_->Port());
  return true;
}

void EmbeddedPeers::Stop() {
  if (chatServer_) chatServer_->Stop();
  if (gameServer_) gameServer_->Stop();
  if (roomServer_) roomServer_->Stop();
}
