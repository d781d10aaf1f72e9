#pragma once
// What the realtime benchmarks share: the state update they stream, where its send time sits
// in what comes back, and the bare ENet echo server they are measured beside.
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/realtime/wire/Wire.h"

namespace realtime_bench {

using Clock = std::chrono::steady_clock;

inline int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// A typical avatar update: position, rotation, aim and an animation byte. The send time
// field carries the steady clock in ns so that receipt can measure latency.
inline std::vector<uint8_t> StateUpdate(int32_t viewId, uint32_t sequence) {
  using namespace platform;
  return EncodeWireMessage(WireState{viewId, sequence, NowNs(),
                                     {glm::vec3(10.5f, 1.0f, -3.25f), glm::quat(1, 0, 0, 0), 0.5f, uint8_t{3}}});
}

// Where the send time sits in what comes back: after the relay's sender actor, or as sent.
constexpr size_t kRelayedTimeOffset = 1 + 4 + 4 + 4;
constexpr size_t kEchoedTimeOffset = 1 + 4 + 4;

inline int64_t SentNs(const ENetPacket* packet, size_t offset) {
  if (packet->dataLength < offset + 8) return 0;
  int64_t sent;
  std::memcpy(&sent, packet->data + offset, 8);  // little-endian, as the wire is here
  return sent;
}

// The floor to compare with: a server that sends every packet straight back, with the same
// service loop as the room server's (steps of at least 1 ms, one drain per step).
class EchoServer {
 public:
  explicit EchoServer(size_t maxPeers = 4000) {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    host_ = enet_host_create(&address, maxPeers, platform::WireLimits::kChannelCount, 0, 0);
    host_->duplicatePeers = maxPeers;
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    thread_ = std::thread([this] { Run(); });
  }
  ~EchoServer() {
    stop_ = true;
    thread_.join();
    enet_host_destroy(host_);
  }
  int Port() const { return port_; }

 private:
  void Run() {
    while (!stop_) {
      const auto stepStart = Clock::now();
      ENetEvent event;
      int timeoutMs = 1;
      while (enet_host_service(host_, &event, timeoutMs) > 0) {
        timeoutMs = 0;
        do {
          if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
          ENetPacket* copy = enet_packet_create(event.packet->data, event.packet->dataLength, 0);
          enet_peer_send(event.peer, event.channelID, copy);
          enet_packet_destroy(event.packet);
        } while (enet_host_check_events(host_, &event) > 0);
      }
      enet_host_flush(host_);
      std::this_thread::sleep_until(stepStart + std::chrono::milliseconds(1));
    }
  }

  ENetHost* host_ = nullptr;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

}  // namespace realtime_bench
