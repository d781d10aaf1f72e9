// Outside bytes into the room server's decoding and dispatch. Three sessions are greeted and
// seated in one room first, so the input reaches the in-room handlers; the input is then a
// sequence of frames: [session 1..4][channel][length u16 LE][bytes]. Whatever it holds, the
// service must not crash, must send only server messages, and must close every room once
// all sessions are gone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "peers/realtime/RoomService.h"
#include "platform/realtime/wire/Wire.h"

namespace {

class NullOutbox : public peers::RoomOutbox {
 public:
  void Send(std::span<const peers::SessionId>, uint8_t, std::span<const uint8_t> bytes) override {
    // Everything the server sends must decode as a whole server message.
    if (bytes.empty() || bytes[0] < 64) __builtin_trap();
  }
  void Disconnect(peers::SessionId) override {}
};

template <typename Message>
void Feed(peers::RoomService& service, peers::SessionId session, const Message& message) {
  auto bytes = platform::EncodeWireMessage(message);
  service.Received(session, platform::WireLimits::kReliableChannel, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NullOutbox outbox;
  int64_t now = 0;
  peers::RoomService service(outbox, [&now] { return now += 7; });
  for (peers::SessionId session = 1; session <= 4; ++session) service.Connected(session);
  for (peers::SessionId session = 1; session <= 3; ++session) {
    Feed(service, session, platform::WireHello{platform::WireLimits::kProtocolVersion, "", "v1"});
  }
  platform::WireCreateRoom create;
  create.name = "room";
  create.options.maxPlayers = 4;
  create.options.lobbyKeys = {"mode"};
  Feed(service, 1, create);
  Feed(service, 2, platform::WireJoinRoom{"room", {}, "", {}});
  Feed(service, 3, platform::WireJoinLobby{});

  size_t offset = 0;
  while (offset + 4 <= size) {
    peers::SessionId session = 1 + data[offset] % 4;
    uint8_t channel = data[offset + 1] % 2;
    size_t length = data[offset + 2] | (size_t{data[offset + 3]} << 8);
    offset += 4;
    if (length > size - offset) length = size - offset;
    service.Received(session, channel, std::span<const uint8_t>(data + offset, length));
    offset += length;
    service.Flush();
  }
  for (peers::SessionId session = 1; session <= 4; ++session) service.Disconnected(session);
  if (service.RoomCount() != 0) __builtin_trap();
  return 0;
}
