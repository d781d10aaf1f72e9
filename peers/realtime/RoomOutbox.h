#pragma once
// Where the room service's messages go: the ENet host in the running server, a recorder in
// tests and the fuzzer. Sessions are the service's ids for connections.
#include <cstdint>
#include <span>

namespace peers {

using SessionId = uint32_t;

class RoomOutbox {
 public:
  virtual ~RoomOutbox() = default;
  // The same bytes to every listed session; the channel decides reliability.
  virtual void Send(std::span<const SessionId> sessions, uint8_t channel, std::span<const uint8_t> bytes) = 0;
  // Closes the connection after what was queued for it has gone out.
  virtual void Disconnect(SessionId session) = 0;
};

}  // namespace peers
