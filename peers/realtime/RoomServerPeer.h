#pragma once
// The local stand-in for the room-based realtime service: one ENet host serviced from its
// own thread, bound to loopback unless told otherwise. Tests and the client's main job start
// it in-process on an ephemeral port; the `roomserver` executable runs it alone. The public
// calls are thread-safe.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/realtime/wire/Wire.h"

namespace peers {

struct RoomServerOptions {
  int port = 0;  // 0: an ephemeral port, read back with Port()
  std::string host = "127.0.0.1";
  int maxConnections = 1024;  // up to 4095 (ENet's peer limit)
  // Connections (handshakes included) from one IP address, so that one source cannot take
  // every slot. Every local client shares 127.0.0.1, so the default leaves room for the
  // largest loopback load (a benchmark with 256 clients).
  int maxPeersPerAddress = 256;  // 1 to 4095
  // A connect request whose handshake has not completed by then frees its slot: a forged
  // request is never completed.
  int handshakeTimeoutMs = 2000;  // at least 1
  // The game server's base URL ("http://127.0.0.1:PORT/"): a connection naming a user id is
  // welcomed only once that server confirms its token. Empty: every user id is taken.
  std::string tokenCheckUrl{};
};

struct RoomServerStats {
  size_t connections = 0;
  size_t rooms = 0;
  size_t handshakes = 0;          // slots in a connection handshake
  uint64_t expiredHandshakes = 0;  // handshakes dropped for taking too long, since Start
  size_t peerWindow = 0;  // peer slots each service step passes over (what is in use and some room)
  platform::WireDropCounts drops;
};

class RoomServerPeer {
 public:
  RoomServerPeer();
  ~RoomServerPeer();  // stops
  RoomServerPeer(const RoomServerPeer&) = delete;
  RoomServerPeer& operator=(const RoomServerPeer&) = delete;

  // Binds and starts the service thread; false (logged) when the address cannot be bound,
  // the options are out of range, or the peer already runs.
  bool Start(const RoomServerOptions& options = {});
  // Disconnects every client, stops the thread and releases the port.
  void Stop();
  bool IsRunning() const;
  int Port() const;  // 0 when not running
  // As of the last service step.
  RoomServerStats Stats() const;
  // From the next step on, user ids need a token the game server at that URL confirms (for
  // a server started before the game server it checks with).
  void RequireTokens(std::string gameServerUrl);
  // Fault switch for tests: join requests are taken off the wire and never answered (a reply
  // lost on the way), until switched off.
  void HoldJoins(bool hold);
  // Fault switch for tests: at its next step the server cuts every connection of that user
  // (the client's link reports the loss, the room sees the player leave).
  void DropClient(const std::string& userId);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace peers
