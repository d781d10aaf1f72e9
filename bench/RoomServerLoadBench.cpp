// The room server under the load of a full game world: about 5,000 clients in 16-player rooms,
// each sending one state update 20 times a second, paced as real clients are. One ENet host
// has at most 4095 peers, so the world runs on two room-server instances of 2,496 clients
// each (the one-instance case has 4,080). The clients live in this process, spread over
// client threads (each with its own ENet host). Beside it, the same clients and ticks
// against a bare ENet echo. Reported: delivered messages a second, p50/p99 latency from send
// to receipt (the relay's added latency is its p99 minus the echo's), lost messages, and the
// server's CPU (process CPU minus the client threads' own).
#include <benchmark/benchmark.h>

#include <enet/enet.h>
#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peers/realtime/RoomServerPeer.h"
#include "platform/realtime/wire/Wire.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kRoomSize = 16;
constexpr std::chrono::milliseconds kTick{50};  // 20 Hz
constexpr int kClientThreads = 8;
constexpr size_t kRelayedTimeOffset = 1 + 4 + 4 + 4;
constexpr size_t kEchoedTimeOffset = 1 + 4 + 4;

int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

std::vector<uint8_t> StateUpdate(int32_t viewId, uint32_t sequence) {
  return EncodeWireMessage(WireState{viewId, sequence, NowNs(),
                                     {glm::vec3(10.5f, 1.0f, -3.25f), glm::quat(1, 0, 0, 0), 0.5f, uint8_t{3}}});
}

// A share of the clients on one ENet host, serviced by one thread.
class ClientGroup {
 public:
  ClientGroup(int port, int firstClient, int count) : firstClient_(firstClient), count_(count) {
    host_ = enet_host_create(nullptr, static_cast<size_t>(count), WireLimits::kChannelCount, 0, 0);
    enet_address_set_host_ip(&address_, "127.0.0.1");
    address_.port = static_cast<enet_uint16>(port);
  }
  // Connects the clients a few at a time, as players arrive; false when some never did.
  bool ConnectAll() {
    constexpr int kBatch = 32;
    int connected = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (static_cast<int>(peers_.size()) < count_ && Clock::now() < deadline) {
      const int batch = std::min(kBatch, count_ - static_cast<int>(peers_.size()));
      for (int i = 0; i < batch; ++i) peers_.push_back(enet_host_connect(host_, &address_, WireLimits::kChannelCount, 0));
      while (connected < static_cast<int>(peers_.size()) && Clock::now() < deadline)
        ServiceFor(std::chrono::milliseconds(2), [&](ENetEvent& e) {
          if (e.type != ENET_EVENT_TYPE_CONNECT) return;
          ++connected;
          // No throttling of unreliable sends on the load's side: what is lost is lost beyond it.
          enet_peer_throttle_configure(e.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
        });
    }
    return connected == count_;
  }
  ~ClientGroup() {
    for (ENetPeer* peer : peers_) enet_peer_disconnect_now(peer, 0);
    enet_host_flush(host_);
    enet_host_destroy(host_);
  }
  int Size() const { return count_; }
  int FirstClient() const { return firstClient_; }

  void Send(int index, uint8_t channel, const std::vector<uint8_t>& bytes) {
    const bool reliable = channel == WireLimits::kReliableChannel;
    enet_peer_send(peers_[index], channel,
                   enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
  }
  // Services for `span`; every event goes to `onEvent`.
  template <typename OnEvent>
  void ServiceFor(std::chrono::nanoseconds span, OnEvent onEvent) {
    enet_host_flush(host_);
    const auto end = Clock::now() + span;
    while (Clock::now() < end) {
      ENetEvent event;
      int timeoutMs = 1;
      while (enet_host_service(host_, &event, timeoutMs) > 0) {
        timeoutMs = 0;
        onEvent(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      }
    }
  }

 private:
  ENetHost* host_ = nullptr;
  std::vector<ENetPeer*> peers_;
  ENetAddress address_{};
  int firstClient_ = 0;
  int count_ = 0;
};

class EchoServer {
 public:
  EchoServer() {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    host_ = enet_host_create(&address, 4095, WireLimits::kChannelCount, 0, 0);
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
      ENetEvent event;
      int timeoutMs = 1;
      while (enet_host_service(host_, &event, timeoutMs) > 0) {
        timeoutMs = 0;
        if (event.type == ENET_EVENT_TYPE_CONNECT)
          enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        enet_peer_send(event.peer, event.channelID, enet_packet_create(event.packet->data, event.packet->dataLength, 0));
        enet_packet_destroy(event.packet);
      }
      enet_host_flush(host_);
    }
  }
  ENetHost* host_ = nullptr;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

struct Tally {
  std::vector<int64_t> latencyNs;
  uint64_t delivered = 0;
  double clientCpu = 0;
  void Add(const ENetEvent& e, size_t offset) {
    ++delivered;
    if (e.packet->dataLength < offset + 8) return;
    int64_t sent;
    std::memcpy(&sent, e.packet->data + offset, 8);
    latencyNs.push_back(NowNs() - sent);
  }
};

double PercentileUs(std::vector<int64_t>& ns, int percent) {
  if (ns.empty()) return 0;
  const size_t index = ns.size() * static_cast<size_t>(percent) / 100;
  std::nth_element(ns.begin(), ns.begin() + static_cast<std::ptrdiff_t>(index), ns.end());
  return static_cast<double>(ns[index]) / 1000.0;
}

// Runs `ticks` paced 20 Hz ticks on every group at once; each tick every client sends one
// update. The totals of all groups.
Tally RunTicks(std::vector<std::unique_ptr<ClientGroup>>& groups, int ticks, bool relay) {
  std::vector<Tally> tallies(groups.size());
  std::vector<std::thread> threads;
  const auto start = Clock::now() + std::chrono::milliseconds(20);
  for (size_t g = 0; g < groups.size(); ++g) {
    threads.emplace_back([&, g] {
      ClientGroup& group = *groups[g];
      Tally& tally = tallies[g];
      const double cpuStart = ThreadCpuSeconds();
      auto onEvent = [&](ENetEvent& e) {
        if (e.type != ENET_EVENT_TYPE_RECEIVE) return;
        if (relay && e.packet->data[0] != uint8_t(WireMessageType::StateRelayed)) return;
        tally.Add(e, relay ? kRelayedTimeOffset : kEchoedTimeOffset);
      };
      std::this_thread::sleep_until(start);
      for (int t = 0; t < ticks; ++t) {
        const auto tickEnd = start + kTick * (t + 1);
        for (int i = 0; i < group.Size(); ++i)
          group.Send(i, WireLimits::kStreamChannel, StateUpdate(1000 * (group.FirstClient() + i + 1), t + 1));
        group.ServiceFor(tickEnd - Clock::now(), onEvent);
      }
      group.ServiceFor(kTick, onEvent);  // the last tick's stragglers
      tally.clientCpu = ThreadCpuSeconds() - cpuStart;
    });
  }
  for (std::thread& t : threads) t.join();
  Tally total;
  for (Tally& t : tallies) {
    total.delivered += t.delivered;
    total.clientCpu += t.clientCpu;
    total.latencyNs.insert(total.latencyNs.end(), t.latencyNs.begin(), t.latencyNs.end());
  }
  return total;
}

// Connects every group and, for the relay, seats its clients 16 to a room.
bool Connect(std::vector<std::unique_ptr<ClientGroup>>& groups, bool seat) {
  std::atomic<bool> ok{true};
  std::vector<std::thread> threads;
  for (auto& owned : groups) {
    threads.emplace_back([&, group = owned.get()] {
      if (!group->ConnectAll()) {
        ok = false;
        return;
      }
      if (!seat) return;
      const auto deadline = Clock::now() + std::chrono::seconds(30);
      for (int i = 0; i < group->Size(); ++i)
        group->Send(i, WireLimits::kReliableChannel, EncodeWireMessage(WireHello{WireLimits::kProtocolVersion, "", "bench"}));
      int seated = 0;
      const int rooms = group->Size() / kRoomSize;
      auto countJoined = [&](ENetEvent& e) {
        seated += e.type == ENET_EVENT_TYPE_RECEIVE && e.packet->data[0] == uint8_t(WireMessageType::RoomJoined);
      };
      const std::string prefix = "room" + std::to_string(group->FirstClient()) + "_";
      for (int r = 0; r < rooms; ++r)
        group->Send(r * kRoomSize, WireLimits::kReliableChannel,
                    EncodeWireMessage(WireCreateRoom{prefix + std::to_string(r), {}, "", {}}));
      while (seated < rooms && Clock::now() < deadline) group->ServiceFor(std::chrono::milliseconds(5), countJoined);
      for (int i = 0; i < group->Size(); ++i) {
        if (i % kRoomSize == 0) continue;
        group->Send(i, WireLimits::kReliableChannel,
                    EncodeWireMessage(WireJoinRoom{prefix + std::to_string(i / kRoomSize), {}, "", {}}));
      }
      while (seated < group->Size() && Clock::now() < deadline) group->ServiceFor(std::chrono::milliseconds(5), countJoined);
      if (seated < group->Size()) ok = false;
      group->ServiceFor(std::chrono::milliseconds(300), [](ENetEvent&) {});  // join notices drain
    });
  }
  for (std::thread& t : threads) t.join();
  return ok;
}

void Report(benchmark::State& state, Tally& tally, uint64_t due, double seconds, double serverCpu, int clients) {
  state.counters["clients"] = clients;
  state.counters["msgs/s"] = static_cast<double>(tally.delivered) / seconds;
  state.counters["lost%"] = due ? 100.0 * static_cast<double>(due - std::min(due, tally.delivered)) / due : 0;
  state.counters["p50_us"] = PercentileUs(tally.latencyNs, 50);
  state.counters["p99_us"] = PercentileUs(tally.latencyNs, 99);
  state.counters["server_cpu%"] = 100.0 * serverCpu / seconds;  // of one core
  state.counters["client_cpu%"] = 100.0 * tally.clientCpu / seconds;
}

// Arg: room-server instances (1: 255 rooms, 4,080 clients; 2: 2 × 156 rooms, 4,992 clients).
void BM_RoomServerWorld20Hz(benchmark::State& state) {
  const int shards = static_cast<int>(state.range(0));
  const int roomsPerShard = shards == 1 ? 255 : 156;
  const int clientsPerShard = roomsPerShard * kRoomSize;
  std::vector<std::unique_ptr<peers::RoomServerPeer>> servers;
  std::vector<std::unique_ptr<ClientGroup>> groups;
  const int threadsPerShard = kClientThreads / shards;
  const int roomsPerThread = roomsPerShard / threadsPerShard;
  for (int s = 0; s < shards; ++s) {
    auto server = std::make_unique<peers::RoomServerPeer>();
    if (!server->Start(peers::RoomServerOptions{0, "127.0.0.1", std::min(clientsPerShard + 15, 4095), 4095, 10000})) {
      state.SkipWithError("the room server did not start");
      return;
    }
    for (int t = 0; t < threadsPerShard; ++t) {
      const int rooms = t == threadsPerShard - 1 ? roomsPerShard - roomsPerThread * t : roomsPerThread;
      groups.push_back(std::make_unique<ClientGroup>(server->Port(), s * clientsPerShard + t * roomsPerThread * kRoomSize,
                                                     rooms * kRoomSize));
    }
    servers.push_back(std::move(server));
  }
  if (!Connect(groups, true)) {
    std::string seen;
    for (auto& server : servers) seen += " " + std::to_string(server->Stats().connections) + " connected, " +
                                         std::to_string(server->Stats().rooms) + " rooms;";
    state.SkipWithError(("not every client was seated:" + seen).c_str());
    return;
  }
  const int clients = shards * clientsPerShard;
  constexpr int kTicks = 100;  // 5 s
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = Clock::now();
    Tally tally = RunTicks(groups, kTicks, true);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const double serverCpu = ProcessCpuSeconds() - cpu0 - tally.clientCpu;
    Report(state, tally, static_cast<uint64_t>(clients) * (kRoomSize - 1) * kTicks, seconds, serverCpu, clients);
  }
}
BENCHMARK(BM_RoomServerWorld20Hz)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same clients, threads and ticks against a server that sends every packet back.
void BM_BareEnetEchoWorld20Hz(benchmark::State& state) {
  const int shards = static_cast<int>(state.range(0));
  const int clientsPerShard = (shards == 1 ? 255 : 156) * kRoomSize;
  std::vector<std::unique_ptr<EchoServer>> servers;
  std::vector<std::unique_ptr<ClientGroup>> groups;
  const int threadsPerShard = kClientThreads / shards;
  for (int s = 0; s < shards; ++s) {
    servers.push_back(std::make_unique<EchoServer>());
    const int per = clientsPerShard / threadsPerShard;
    for (int t = 0; t < threadsPerShard; ++t) {
      const int count = t == threadsPerShard - 1 ? clientsPerShard - per * t : per;
      groups.push_back(std::make_unique<ClientGroup>(servers.back()->Port(), s * clientsPerShard + t * per, count));
    }
  }
  if (!Connect(groups, false)) {
    state.SkipWithError("not every client connected");
    return;
  }
  const int clients = shards * clientsPerShard;
  constexpr int kTicks = 100;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = Clock::now();
    Tally tally = RunTicks(groups, kTicks, false);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    Report(state, tally, static_cast<uint64_t>(clients) * kTicks, seconds, ProcessCpuSeconds() - cpu0 - tally.clientCpu,
           clients);
  }
}
BENCHMARK(BM_BareEnetEchoWorld20Hz)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
