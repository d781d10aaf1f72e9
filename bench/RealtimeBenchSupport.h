#pragma once
// What the realtime benchmarks share: the state update they stream, where its send time sits
// in what comes back, the host their client connections live on, and the bare ENet echo
// server they are measured beside.
#include <enet/enet.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/realtime/wire/Wire.h"

namespace realtime_bench {

using Clock = std::chrono::steady_clock;

inline int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// CPU time of a clock such as CLOCK_PROCESS_CPUTIME_ID or CLOCK_THREAD_CPUTIME_ID, in ns.
inline int64_t CpuNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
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

// Datagrams the kernel dropped for a full receive buffer, since it was opened, on the UDP
// socket bound to this port; 0 when the system does not list it.
inline uint64_t KernelDrops(int port) {
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);  // the header
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, field, last;
    fields >> slot >> local;
    const size_t colon = local.find(':');
    if (colon == std::string::npos || std::stoi(local.substr(colon + 1), nullptr, 16) != port) continue;
    while (fields >> field) last = field;  // drops is the last column
    return last.empty() ? 0 : std::stoull(last);
  }
  return 0;
}

// One step of servicing a host: waits up to `timeoutMs` for the first event, then hands every
// event that has arrived to `onEvent`; a received packet is destroyed after it.
template <typename OnEvent>
void ServiceStep(ENetHost* host, int timeoutMs, OnEvent onEvent) {
  ENetEvent event;
  while (enet_host_service(host, &event, timeoutMs) > 0) {
    timeoutMs = 0;
    do {
      onEvent(event);
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    } while (enet_host_check_events(host, &event) > 0);
  }
}

// Many client connections to one server on one ENet host, serviced by the thread that
// connected them.
constexpr int kClientSocketBytes = 8 << 20;
class ClientHost {
 public:
  ClientHost() = default;
  ClientHost(const ClientHost&) = delete;
  ClientHost& operator=(const ClientHost&) = delete;
  ~ClientHost() {
    if (!host_) return;
    for (ENetPeer* peer : peers_) enet_peer_disconnect_now(peer, 0);
    enet_host_flush(host_);
    enet_host_destroy(host_);
  }

  // Opens `connections` connections to the server on the loopback port; true once all are
  // connected within `limit`.
  bool Connect(int port, size_t connections, std::chrono::milliseconds limit) {
    host_ = enet_host_create(nullptr, connections, platform::WireLimits::kChannelCount, 0, 0);
    if (!host_) return false;
    // These connections stand for as many client programs, each with a socket of its own: one
    // socket takes the traffic of all, so it gets room for all (the system may cap it lower).
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kClientSocketBytes);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kClientSocketBytes);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    for (size_t i = 0; i < connections; ++i) {
      peers_.push_back(enet_host_connect(host_, &address, platform::WireLimits::kChannelCount, 0));
    }
    size_t connected = 0;
    // Open throttles, as the game's client keeps them.
    return Pump([&](ENetEvent& e) {
                  if (e.type != ENET_EVENT_TYPE_CONNECT) return;
                  e.peer->packetThrottleDeceleration = 0;
                  ++connected;
                },
                [&] { return connected == connections; }, limit);
  }

  void Send(size_t client, uint8_t channel, const std::vector<uint8_t>& bytes) {
    const bool reliable = channel == platform::WireLimits::kReliableChannel;
    enet_peer_send(peers_[client], channel,
                   enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
  }

  // Services until `done` or the time limit, in steps of up to 1 ms that drain everything
  // that has arrived; every event goes to `onEvent` first.
  template <typename OnEvent, typename Done>
  bool Pump(OnEvent onEvent, Done done, std::chrono::milliseconds limit) {
    enet_host_flush(host_);
    const auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      ServiceStep(host_, 1, onEvent);
    }
    return true;
  }

  ENetHost* Host() const { return host_; }
  int Port() const {
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    return bound.port;
  }

 private:
  ENetHost* host_ = nullptr;
  std::vector<ENetPeer*> peers_;
};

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
      ServiceStep(host_, 1, [](ENetEvent& event) {
        // An open throttle, as the room server keeps it: ENet's throttle dropped echoes under
        // load, and a tick missing one lasted its whole 50 ms.
        if (event.type == ENET_EVENT_TYPE_CONNECT) event.peer->packetThrottleDeceleration = 0;
        if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
        enet_peer_send(event.peer, event.channelID, enet_packet_create(event.packet->data, event.packet->dataLength, 0));
      });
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
