// The room server relaying state streams of 16-player rooms, beside a bare ENet echo of the
// same packets, both over loopback from many client connections serviced by one client host.
// One iteration is one 20 Hz tick: every client sends one state update; the iteration ends
// when everything due has arrived (each update reaches the 15 others through the relay, or
// comes back to its sender from the echo). Reported: messages per second delivered within their
// tick, p99 latency from send to receipt, the cost per such message, and apart from each
// other the updates that came late and those that never came; beside them the server's CPU a
// tick, the clients' (this thread's) CPU a tick, the datagrams that carried a tick's messages to
// the clients, the median tick, and the datagrams the kernel dropped for a full receive buffer
// at the server's socket and at the clients'.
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
// How long connecting and seating may take.
constexpr std::chrono::seconds kSetUp{2};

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

// The timed ticks: every client sends one update, and the tick ends when all that is due has
// arrived (each update at the 15 others through the relay, or back at its sender from the
// echo) or after 50 ms. Loss and lateness are counted apart: an update of an earlier tick that
// arrives later is late (its latency counts too), and only what has not arrived 250 ms after
// the last tick is lost.
void MeasureTicks(benchmark::State& state, ClientHost& host, int serverPort, int clients, bool relayed) {
  LatencyLog latency;
  uint64_t onTime = 0, late = 0, ticks = 0;
  uint32_t sequence = 0;
  const uint64_t due = static_cast<uint64_t>(clients) * (relayed ? kRoomSize - 1 : 1);
  const size_t timeOffset = relayed ? kRelayedTimeOffset : kEchoedTimeOffset;
  uint64_t got = 0;
  auto onEvent = [&](ENetEvent& e) {
    if (e.type != ENET_EVENT_TYPE_RECEIVE) return;
    if (relayed && e.packet->data[0] != uint8_t(WireMessageType::StateRelayed)) return;
    if (e.packet->dataLength < timeOffset) return;
    uint32_t sent = 0;
    std::memcpy(&sent, e.packet->data + timeOffset - 4, 4);  // the sequence, before the send time
    latency.Add(e, timeOffset);
    if (sent == sequence) {
      ++got;
    } else {
      ++late;
    }
  };
  // What the server side costs (the process's CPU less this thread's, which runs the clients)
  // and how many datagrams carry a tick's messages to the clients.
  const int64_t processCpuFrom = CpuNs(CLOCK_PROCESS_CPUTIME_ID), clientCpuFrom = CpuNs(CLOCK_THREAD_CPUTIME_ID);
  const uint32_t datagramsFrom = host.Host()->totalReceivedPackets;
  const uint64_t serverDropsFrom = KernelDrops(serverPort), clientDropsFrom = KernelDrops(host.Port());
  std::vector<int64_t> tickNs;
  tickNs.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const int64_t tickFrom = NowNs();
    ++sequence;
    ++ticks;
    for (int i = 0; i < clients; ++i) host.Send(i, WireLimits::kStreamChannel, StateUpdate(1000 * (i + 1), sequence));
    got = 0;
    host.Pump(onEvent, [&] { return got >= due; }, kTick);
    onTime += got;
    tickNs.push_back(NowNs() - tickFrom);
  }
  // The median tick as well as the mean: a tick that another process on the machine stretched
  // moves the mean much more.
  std::sort(tickNs.begin(), tickNs.end());
  const double tickP50Us = tickNs.empty() ? 0 : static_cast<double>(tickNs[tickNs.size() / 2]) / 1000.0;
  const int64_t clientCpu = CpuNs(CLOCK_THREAD_CPUTIME_ID) - clientCpuFrom;
  const int64_t serverCpu = CpuNs(CLOCK_PROCESS_CPUTIME_ID) - processCpuFrom - clientCpu;
  const uint32_t datagrams = host.Host()->totalReceivedPackets - datagramsFrom;
  ++sequence;  // whatever comes now is late
  host.Pump(onEvent, [start = Clock::now()] { return Clock::now() - start > std::chrono::milliseconds(250); },
            std::chrono::milliseconds(500));
  const uint64_t serverDrops = KernelDrops(serverPort) - serverDropsFrom;
  const uint64_t clientDrops = KernelDrops(host.Port()) - clientDropsFrom;
  const uint64_t delivered = onTime + late;
  const uint64_t lost = ticks * due - std::min(ticks * due, delivered);
  state.counters["msgs/s"] = benchmark::Counter(static_cast<double>(onTime), benchmark::Counter::kIsRate);
  state.counters["ns/msg"] = benchmark::Counter(static_cast<double>(onTime),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["p99_us"] = latency.P99Us();
  state.counters["late"] = static_cast<double>(late);
  state.counters["lost"] = static_cast<double>(lost);
  state.counters["clients"] = clients;
  const double perTick = ticks ? 1.0 / static_cast<double>(ticks) : 0;
  state.counters["server_us/tick"] = static_cast<double>(serverCpu) / 1000.0 * perTick;
  state.counters["client_us/tick"] = static_cast<double>(clientCpu) / 1000.0 * perTick;
  state.counters["datagrams/tick"] = static_cast<double>(datagrams) * perTick;
  state.counters["tick_p50_us"] = tickP50Us;
  state.counters["server_kernel_drops"] = static_cast<double>(serverDrops);
  state.counters["client_kernel_drops"] = static_cast<double>(clientDrops);
}

void BM_RoomServerRelay16PlayerRooms(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const int clients = rooms * kRoomSize;
  peers::RoomServerPeer server;
  server.Start(peers::RoomServerOptions{0, "127.0.0.1", clients + 16});
  ClientHost host;
  host.Connect(server.Port(), static_cast<size_t>(clients), kSetUp);

  // Seat everyone: the first of each 16 creates the room, the others join it.
  int seated = 0;
  auto onJoined = [&](ENetEvent& e) {
    seated += e.type == ENET_EVENT_TYPE_RECEIVE && e.packet->data[0] == uint8_t(WireMessageType::RoomJoined);
  };
  for (int i = 0; i < clients; ++i) {
    host.Send(i, WireLimits::kReliableChannel, EncodeWireMessage(WireHello{WireLimits::kProtocolVersion, "", "bench"}));
  }
  for (int i = 0; i < clients; i += kRoomSize) {
    host.Send(i, WireLimits::kReliableChannel,
              EncodeWireMessage(WireCreateRoom{"room" + std::to_string(i / kRoomSize), {}, "", {}}));
  }
  host.Pump(onJoined, [&] { return seated == rooms; }, kSetUp);
  for (int i = 0; i < clients; ++i) {
    if (i % kRoomSize == 0) continue;
    host.Send(i, WireLimits::kReliableChannel,
              EncodeWireMessage(WireJoinRoom{"room" + std::to_string(i / kRoomSize), {}, "", {}}));
  }
  host.Pump(onJoined, [&] { return seated == clients; }, kSetUp);
  // Let the join notices drain.
  host.Pump([](ENetEvent&) {}, [start = Clock::now()] { return Clock::now() - start > std::chrono::milliseconds(200); },
            kSetUp);

  MeasureTicks(state, host, server.Port(), clients, true);
}
BENCHMARK(BM_RoomServerRelay16PlayerRooms)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareEnetEcho(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0)) * kRoomSize;
  EchoServer server;
  ClientHost host;
  host.Connect(server.Port(), static_cast<size_t>(clients), kSetUp);
  MeasureTicks(state, host, server.Port(), clients, false);
}
BENCHMARK(BM_BareEnetEcho)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
