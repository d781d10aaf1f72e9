#pragma once
// Every "api/..." operation of the game server over its user database: the endpoint table of
// all families, and the one place a received form is answered from it. The HTTP side
// (GameServerPeer) and the fuzz target both go through here.
#include <filesystem>
#include <optional>
#include <string>

#include "peers/gameserver/EndpointTable.h"
#include "peers/gameserver/UserDatabase.h"

namespace peers {

class GameServerEndpoints {
 public:
  GameServerEndpoints();  // registers every family

  // (Re)opens the user database (memory for an empty folder) with every family's tables.
  bool Open(const std::filesystem::path& dataDir);
  void Close() { users_.Close(); }
  // The news the server publishes: the active items of that JSON list (see PublishNews).
  bool PublishNews(const std::filesystem::path& file);

  // The operation's reply; none when no operation has the path (the server's 404).
  std::optional<EndpointReply> Answer(const EndpointRequest& request);

 private:
  EndpointTable table_;  // filled by the constructor, then only read
  UserDatabase users_;
};

}  // namespace peers
