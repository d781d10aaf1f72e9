// The room server relaying state streams of 16-player rooms, beside a bare ENet echo of the
// same packets, both over loopback from many client connections serviced by one client host.
// One iteration is one 20 Hz tick: every client sends one state update; the iteration ends
// when everything due has arrived (each update reaches the 15 others through the relay, or
// comes back to its sender from the echo). Reported: delivered messages per second, p99
// latency from send to receipt, and the cost per delivered message.
#include <benchmark/benchmark.h>

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/RealtimeBenchSupport.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/realtime/wire/Wire.h"

namespace {

using namespace platform;
using namespace realtime_bench;

constexpr int kRoomSize = 16;
// What has not arrived within one 20 Hz tick counts as lost.
constexpr std::chrono::milliseconds kTick{50};

class ClientHost {
 public:
  ClientHost(int port, int connections) {
    host_ = enet_host_create(nullptr, static_cast<size_t>(connections), WireLimits::kChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    for (int i = 0; i < connections; ++i) peers_.push_back(enet_host_connect(host_, &address, WireLimits::kChannelCount, 0));
    int connected = 0;
    Pump([&](ENetEvent& e) { connected += e.type == ENET_EVENT_TYPE_CONNECT; }, [&] { return connected == connections; });
  }
  ~ClientHost() {
    for (ENetPeer* peer : peers_) enet_peer_disconnect_now(peer, 0);
    enet_host_flush(host_);
    enet_host_destroy(host_);
  }

  void Send(size_t client, uint8_t channel, const std::vector<uint8_t>& bytes) {
    bool reliable = channel == WireLimits::kReliableChannel;
    enet_peer_send(peers_[client], channel, enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
  }

  // Services until `done` or the time limit; every event goes to `onEvent` first.
  template <typename OnEvent, typename Done>
  bool Pump(OnEvent onEvent, Done done, std::chrono::milliseconds limit = std::chrono::seconds(2)) {
    enet_host_flush(host_);
    auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      ENetEvent event;
      int timeoutMs = 1;
      while (enet_host_service(host_, &event, timeoutMs) > 0) {
        timeoutMs = 0;
        onEvent(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      }
    }
    return true;
  }

  size_t IndexOf(ENetPeer* peer) const { return std::find(peers_.begin(), peers_.end(), peer) - peers_.begin(); }
  size_t Size() const { return peers_.size(); }

 private:
  ENetHost* host_ = nullptr;
  std::vector<ENetPeer*> peers_;
};

struct LatencyLog {
  std::vector<int64_t> ns;
  void Add(const ENetEvent& e, size_t offset) {
    if (int64_t sent = SentNs(e.packet, offset)) ns.push_back(NowNs() - sent);
  }
  double P99Us() {
    if (ns.empty()) return 0;
    size_t index = ns.size() * 99 / 100;
    std::nth_element(ns.begin(), ns.begin() + index, ns.end());
    return ns[index] / 1000.0;
  }
};

void Report(benchmark::State& state, uint64_t delivered, uint64_t lost, LatencyLog& latency) {
  state.counters["msgs/s"] = benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
  state.counters["ns/msg"] = benchmark::Counter(static_cast<double>(delivered),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["p99_us"] = latency.P99Us();
  state.counters["lost"] = static_cast<double>(lost);
}

void BM_RoomServerRelay16PlayerRooms(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const int clients = rooms * kRoomSize;
  peers::RoomServerPeer server;
  server.Start(peers::RoomServerOptions{0, "127.0.0.1", clients + 16});
  ClientHost host(server.Port(), clients);

  // Seat everyone: the first of each 16 creates the room, the others join it.
  int seated = 0;
  for (int i = 0; i < clients; ++i) {
    host.Send(i, WireLimits::kReliableChannel, EncodeWireMessage(WireHello{WireLimits::kProtocolVersion, "", "bench"}));
  }
  for (int i = 0; i < clients; i += kRoomSize) {
    host.Send(i, WireLimits::kReliableChannel,
              EncodeWireMessage(WireCreateRoom{"room" + std::to_string(i / kRoomSize), {}, "", {}}));
  }
  host.Pump([&](ENetEvent& e) { seated += e.type == ENET_EVENT_TYPE_RECEIVE && e.packet->data[0] == uint8_t(WireMessageType::RoomJoined); },
            [&] { return seated == rooms; });
  for (int i = 0; i < clients; ++i) {
    if (i % kRoomSize == 0) continue;
    host.Send(i, WireLimits::kReliableChannel,
              EncodeWireMessage(WireJoinRoom{"room" + std::to_string(i / kRoomSize), {}, "", {}}));
  }
  host.Pump([&](ENetEvent& e) { seated += e.type == ENET_EVENT_TYPE_RECEIVE && e.packet->data[0] == uint8_t(WireMessageType::RoomJoined); },
            [&] { return seated == clients; });
  // Let the join notices drain.
  host.Pump([](ENetEvent&) {}, [start = Clock::now()] { return Clock::now() - start > std::chrono::milliseconds(200); });

  LatencyLog latency;
  uint64_t delivered = 0, lost = 0;
  uint32_t sequence = 0;
  const uint64_t due = static_cast<uint64_t>(clients) * (kRoomSize - 1);
  for (auto _ : state) {
    ++sequence;
    for (int i = 0; i < clients; ++i) host.Send(i, WireLimits::kStreamChannel, StateUpdate(1000 * (i + 1), sequence));
    uint64_t got = 0;
    host.Pump(
        [&](ENetEvent& e) {
          if (e.type != ENET_EVENT_TYPE_RECEIVE || e.packet->data[0] != uint8_t(WireMessageType::StateRelayed)) return;
          ++got;
          latency.Add(e, kRelayedTimeOffset);
        },
        [&] { return got >= due; }, kTick);
    delivered += got;
    lost += due - std::min(got, due);
  }
  Report(state, delivered, lost, latency);
  state.counters["clients"] = clients;
}
BENCHMARK(BM_RoomServerRelay16PlayerRooms)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareEnetEcho(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0)) * kRoomSize;
  EchoServer server;
  ClientHost host(server.Port(), clients);
  LatencyLog latency;
  uint64_t delivered = 0, lost = 0;
  uint32_t sequence = 0;
  for (auto _ : state) {
    ++sequence;
    for (int i = 0; i < clients; ++i) host.Send(i, WireLimits::kStreamChannel, StateUpdate(1000 * (i + 1), sequence));
    uint64_t got = 0;
    host.Pump(
        [&](ENetEvent& e) {
          if (e.type != ENET_EVENT_TYPE_RECEIVE) return;
          ++got;
          latency.Add(e, kEchoedTimeOffset);
        },
        [&] { return got >= static_cast<uint64_t>(clients); }, kTick);
    delivered += got;
    lost += static_cast<uint64_t>(clients) - std::min<uint64_t>(got, clients);
  }
  Report(state, delivered, lost, latency);
  state.counters["clients"] = clients;
}
BENCHMARK(BM_BareEnetEcho)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
