#pragma once
// The outside services of the main job when none is named: the game server with the
// configuration host (its database under the client's data folder, so that a second run
// meets the same accounts) and the room server, each started in-process on an ephemeral
// loopback port, and with the game server the chat server (Prosody, its logins checked by
// this game server). The configuration host is told where the room and chat servers are.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "peers/chat/ChatServerPeer.h"
#include "peers/gameserver/GameServerPeer.h"
#include "peers/realtime/RoomServerPeer.h"

struct EmbeddedPeersOptions {
  std::filesystem::path dataDir;    // the client's data folder
  std::filesystem::path assetsDir;  // what the configuration host serves
  bool startGameServer = true;
  bool startRoomServer = true;
  // With the game server: a chat server whose logins it checks. A chat server that does not
  // start fails the start only when it is required.
  bool startChatServer = true;
  bool chatServerRequired = false;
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
  peers::ChatServerPeer* ChatServer() { return chatServer_ && chatServer_->IsRunning() ? chatServer_.get() : nullptr; }

 private:
  bool StartChat(const EmbeddedPeersOptions& options, int port);

  std::unique_ptr<peers::RoomServerPeer> roomServer_;
  std::unique_ptr<peers::GameServerPeer> gameServer_;
  std::unique_ptr<peers::ChatServerPeer> chatServer_;
};
