// The room server under the load of a busy region: 5,000 clients in 16-player rooms, each
// streaming its avatar state at 20 Hz, spread evenly over the tick as real clients are. One
// ENet host holds at most 4095 peers, so the load runs against two room-server instances
// (rooms are placed on one or the other, as a service places them on its machines), and the
// clients live on eight client threads of their own hosts. Beside it, the same clients and
// the same sends against two bare ENet echo servers. Reported over a 4 s window after a 1 s
// warm-up: delivered messages per second, p50/p99 latency from send to receipt, messages lost
// (not arrived 100 ms after the window), and the servers' CPU (the process's CPU time less
// the client threads' own) in cores and per delivered message; beside the losses, the
// datagrams the kernel dropped meanwhile for full receive buffers, at the servers' sockets
// and at the clients'.
#include <benchmark/benchmark.h>

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/RealtimeBenchSupport.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/realtime/wire/Wire.h"

namespace {

using namespace platform;
using namespace realtime_bench;

constexpr int kRoomSize = 16;
constexpr int kClientThreads = 8;
constexpr int kServers = 8;
constexpr std::chrono::milliseconds kTick{50};
constexpr std::chrono::seconds kWarmUp{1};
constexpr std::chrono::seconds kWindow{4};
constexpr std::chrono::milliseconds kDrain{100};
// How long connecting and creating the rooms may take (seating all joiners gets longer).
constexpr std::chrono::seconds kSetUp{10};

// Latency by whole microseconds up to 100 ms; later ones share the last bucket.
struct Histogram {
  std::vector<uint64_t> buckets = std::vector<uint64_t>(100'001, 0);
  uint64_t count = 0;
  void Add(int64_t ns) {
    size_t us = static_cast<size_t>(std::max<int64_t>(0, ns / 1000));
    ++buckets[std::min(us, buckets.size() - 1)];
    ++count;
  }
  void Merge(const Histogram& other) {
    for (size_t i = 0; i < buckets.size(); ++i) buckets[i] += other.buckets[i];
    count += other.count;
  }
  double QuantileUs(double q) const {
    uint64_t rank = static_cast<uint64_t>(static_cast<double>(count) * q);
    uint64_t seen = 0;
    for (size_t i = 0; i < buckets.size(); ++i) {
      seen += buckets[i];
      if (seen > rank) return static_cast<double>(i);
    }
    return static_cast<double>(buckets.size() - 1);
  }
};

struct Window {
  Clock::time_point start, measureFrom, end, drainEnd;
  int64_t FromNs() const { return std::chrono::duration_cast<std::chrono::nanoseconds>(measureFrom.time_since_epoch()).count(); }
  int64_t EndNs() const { return std::chrono::duration_cast<std::chrono::nanoseconds>(end.time_since_epoch()).count(); }
};

// One client thread: its own ENet host with the clients of its rooms, all on one server.
class LoadClients {
 public:
  LoadClients(int port, std::vector<int> roomIds, int clientsPerRoomLast, bool relay)
      : port_(port), roomIds_(std::move(roomIds)), lastRoomSize_(clientsPerRoomLast), relay_(relay) {}

  // Where a failed Connect() stopped.
  const char* stage = "";

  bool Connect() {
    for (size_t r = 0; r < roomIds_.size(); ++r) {
      int size = RoomSize(r);
      for (int k = 0; k < size; ++k) members_.push_back({roomIds_[r], k == 0, size});
    }
    stage = "connect";
    if (!clients_.Connect(port_, members_.size(), kSetUp)) return false;
    if (!relay_) return true;
    // Seat everyone: the first of each room creates it, the others join once it exists.
    size_t seated = 0, creators = 0;
    auto onJoined = [&](ENetEvent& e) {
      seated += e.type == ENET_EVENT_TYPE_RECEIVE && e.packet->data[0] == uint8_t(WireMessageType::RoomJoined);
    };
    for (size_t i = 0; i < members_.size(); ++i) {
      clients_.Send(i, WireLimits::kReliableChannel, EncodeWireMessage(WireHello{WireLimits::kProtocolVersion, "", "bench"}));
      if (members_[i].creator) {
        ++creators;
        clients_.Send(i, WireLimits::kReliableChannel, EncodeWireMessage(WireCreateRoom{RoomName(members_[i].room), {}, "", {}}));
      }
    }
    stage = "create rooms";
    if (!clients_.Pump(onJoined, [&] { return seated == creators; }, kSetUp)) return false;
    for (size_t i = 0; i < members_.size(); ++i) {
      if (!members_[i].creator) {
        clients_.Send(i, WireLimits::kReliableChannel, EncodeWireMessage(WireJoinRoom{RoomName(members_[i].room), {}, "", {}}));
      }
    }
    stage = "join rooms";
    if (!clients_.Pump(onJoined, [&] { return seated == members_.size(); }, std::chrono::seconds(20))) return false;
    stage = "";
    // Let the join notices drain.
    auto quiet = Clock::now() + std::chrono::milliseconds(300);
    return clients_.Pump([](ENetEvent&) {}, [&] { return Clock::now() > quiet; }, kSetUp);
  }

  // The paced loop: each client sends once per tick, the clients spread evenly over it.
  void Run(const Window& window, int32_t firstViewId) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(kTick) / static_cast<int64_t>(members_.size());
    const int64_t fromNs = window.FromNs(), endNs = window.EndNs();
    auto next = window.start;
    size_t k = 0;
    uint32_t sequence = 1;
    bool measuring = false;
    int64_t cpuFrom = 0;
    for (;;) {
      auto now = Clock::now();
      if (now >= window.drainEnd) break;
      if (!measuring && now >= window.measureFrom) {
        measuring = true;
        cpuFrom = CpuNs(CLOCK_THREAD_CPUTIME_ID);
      }
      if (measuring && cpuNs_ == 0 && now >= window.end) cpuNs_ = CpuNs(CLOCK_THREAD_CPUTIME_ID) - cpuFrom;
      while (now < window.end && next <= now) {
        int64_t sentNs = NowNs();
        clients_.Send(k, WireLimits::kStreamChannel, StateUpdate(firstViewId + 1000 * static_cast<int32_t>(k), sequence));
        if (sentNs >= fromNs) due_ += relay_ ? members_[k].roomSize - 1 : 1;
        if (++k == members_.size()) {
          k = 0;
          ++sequence;
        }
        next += interval;
      }
      // Steps of 1 ms, as the server's: the sends due, then one drain of what arrived.
      ServiceStep(clients_.Host(), 0, [&](ENetEvent& event) {
        if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
        if (event.packet->data[0] != uint8_t(relay_ ? WireMessageType::StateRelayed : WireMessageType::State)) return;
        int64_t sent = SentNs(event.packet, relay_ ? kRelayedTimeOffset : kEchoedTimeOffset);
        if (sent >= fromNs && sent < endNs) {
          ++delivered_;
          latency_.Add(NowNs() - sent);
        }
      });
      std::this_thread::sleep_until(now + std::chrono::milliseconds(1));
    }
  }

  size_t PlannedClients() const {
    return roomIds_.empty() ? 0 : kRoomSize * (roomIds_.size() - 1) + static_cast<size_t>(RoomSize(roomIds_.size() - 1));
  }
  uint64_t Due() const { return due_; }
  uint64_t Delivered() const { return delivered_; }
  int64_t CpuNsInWindow() const { return cpuNs_; }
  const Histogram& Latency() const { return latency_; }
  int Port() const { return clients_.Port(); }

 private:
  struct Member {
    int room;
    bool creator;
    int roomSize;
  };

  int RoomSize(size_t r) const { return r + 1 == roomIds_.size() && lastRoomSize_ > 0 ? lastRoomSize_ : kRoomSize; }
  static std::string RoomName(int room) { return "load" + std::to_string(room); }

  int port_;
  std::vector<int> roomIds_;
  int lastRoomSize_;
  bool relay_;
  ClientHost clients_;
  std::vector<Member> members_;
  uint64_t due_ = 0, delivered_ = 0;
  int64_t cpuNs_ = 0;
  Histogram latency_;
};

// Rooms of 16 (the last one smaller when the count does not divide), dealt to the threads in
// turn; thread t's rooms live on server t % kServers.
void RunLoad(benchmark::State& state, bool relay) {
  const int clients = static_cast<int>(state.range(0));
  const int rooms = (clients + kRoomSize - 1) / kRoomSize;
  const int lastRoomSize = clients % kRoomSize;

  std::vector<std::unique_ptr<peers::RoomServerPeer>> relays;
  std::vector<std::unique_ptr<EchoServer>> echoes;
  std::array<int, kServers> ports{};
  for (int s = 0; s < kServers; ++s) {
    if (relay) {
      relays.push_back(std::make_unique<peers::RoomServerPeer>());
      peers::RoomServerOptions options{0, "127.0.0.1", clients / kServers + kRoomSize * kClientThreads};
      options.maxPeersPerAddress = options.maxConnections;  // every client comes from 127.0.0.1
      if (!relays.back()->Start(options)) {
        state.SkipWithError("room server did not start");
        return;
      }
      ports[s] = relays.back()->Port();
    } else {
      echoes.push_back(std::make_unique<EchoServer>(static_cast<size_t>(clients / kServers + kRoomSize * kClientThreads)));
      ports[s] = echoes.back()->Port();
    }
  }

  std::vector<std::vector<int>> roomsOf(kClientThreads);
  for (int r = 0; r < rooms; ++r) roomsOf[r % kClientThreads].push_back(r);
  std::vector<std::unique_ptr<LoadClients>> threads;
  for (int t = 0; t < kClientThreads; ++t) {
    bool holdsLast = !roomsOf[t].empty() && roomsOf[t].back() == rooms - 1;
    threads.push_back(std::make_unique<LoadClients>(ports[t % kServers], roomsOf[t], holdsLast ? lastRoomSize : 0, relay));
  }

  for (auto _ : state) {
    std::atomic<int> failed{0};
    Window window;
    std::barrier ready(kClientThreads + 1);
    std::vector<std::thread> workers;
    int32_t firstViewId = 1000;  // view ids 1000 apart, as the realtime service numbers them per actor
    for (auto& owned : threads) {
      LoadClients* load = owned.get();
      workers.emplace_back([&, load, firstViewId] {
        if (!load->Connect()) ++failed;
        ready.arrive_and_wait();  // connected and seated
        ready.arrive_and_wait();  // the window is set
        if (failed == 0) load->Run(window, firstViewId);
      });
      firstViewId += 1000 * static_cast<int32_t>(load->PlannedClients());
    }
    ready.arrive_and_wait();
    window.start = Clock::now();
    window.measureFrom = window.start + kWarmUp;
    window.end = window.measureFrom + kWindow;
    window.drainEnd = window.end + kDrain;
    ready.arrive_and_wait();
    // Kernel drops at the servers' sockets and at the clients'.
    auto drops = [&] {
      std::pair<uint64_t, uint64_t> sum{0, 0};
      for (int port : ports) sum.first += KernelDrops(port);
      for (auto& load : threads) sum.second += KernelDrops(load->Port());
      return sum;
    };
    std::this_thread::sleep_until(window.measureFrom);
    const auto dropsFrom = drops();
    int64_t cpuFrom = CpuNs(CLOCK_PROCESS_CPUTIME_ID);
    std::this_thread::sleep_until(window.end);
    int64_t processCpu = CpuNs(CLOCK_PROCESS_CPUTIME_ID) - cpuFrom;
    for (auto& worker : workers) worker.join();
    const auto dropsTo = drops();
    if (failed > 0) {
      std::string stages;
      for (auto& load : threads) stages += std::string(" ") + (*load->stage ? load->stage : "-");
      state.SkipWithError(("clients did not connect and seat in time:" + stages).c_str());
      return;
    }

    uint64_t due = 0, delivered = 0;
    int64_t clientCpu = 0;
    Histogram latency;
    for (auto& load : threads) {
      due += load->Due();
      delivered += load->Delivered();
      clientCpu += load->CpuNsInWindow();
      latency.Merge(load->Latency());
    }
    double seconds = std::chrono::duration<double>(kWindow).count();
    double serverCpu = static_cast<double>(std::max<int64_t>(0, processCpu - clientCpu)) / 1e9;
    state.counters["clients"] = clients;
    state.counters["msgs/s"] = static_cast<double>(delivered) / seconds;
    state.counters["p50_us"] = latency.QuantileUs(0.50);
    state.counters["p99_us"] = latency.QuantileUs(0.99);
    state.counters["lost"] = static_cast<double>(due - std::min(due, delivered));
    state.counters["server_kernel_drops"] = static_cast<double>(dropsTo.first - dropsFrom.first);
    state.counters["client_kernel_drops"] = static_cast<double>(dropsTo.second - dropsFrom.second);
    state.counters["server_cores"] = serverCpu / seconds;
    state.counters["server_ns/msg"] = delivered ? serverCpu * 1e9 / static_cast<double>(delivered) : 0;
    state.SetIterationTime(seconds);
  }
}

void BM_RoomServerLoad16PlayerRooms20Hz(benchmark::State& state) { RunLoad(state, true); }
void BM_BareEnetEchoLoad20Hz(benchmark::State& state) { RunLoad(state, false); }

BENCHMARK(BM_RoomServerLoad16PlayerRooms20Hz)->Arg(1000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_BareEnetEchoLoad20Hz)->Arg(1000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
