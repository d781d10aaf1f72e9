// What a hostile room member's floods cost now that they are bounded, and what a slow-client
// flood costs the game server:
// - BM_PropertyFloodSet: one set of 1,000 new keys into a room (refused whole at the limit),
//   against a plain merge of the same keys into a table beside it (the unbounded cost);
// - BM_WireTableMerge/N: merging N new keys into a table, N = 1,000 / 10,000 (linear now),
//   beside BM_LinearListMerge/N, the same merge into a list searched from the front;
// - BM_BufferedCallFlood: one 240 KB buffered call past the sender's share (refused);
// - BM_GameServerRequest/N: a normal request's round trip with N connections holding half a
//   request open (0 / 1,000), on loopback.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "peers/gameserver/GameServerPeer.h"
#include "peers/realtime/RoomOutbox.h"
#include "peers/realtime/RoomService.h"
#include "platform/realtime/wire/Wire.h"

namespace {

using namespace platform;

class NullOutbox : public peers::RoomOutbox {
 public:
  void Send(std::span<const peers::SessionId>, uint8_t, std::span<const uint8_t> bytes) override { sent += bytes.size(); }
  void Disconnect(peers::SessionId) override {}
  size_t sent = 0;
};

// A room "R" with its creator (session 1) and a second member (session 2).
struct TwoMemberRoom {
  NullOutbox outbox;
  peers::RoomService service{outbox, [] { return int64_t{1}; }};
  TwoMemberRoom() {
    for (peers::SessionId s : {1u, 2u}) {
      service.Connected(s);
      Feed(s, WireHello{WireLimits::kProtocolVersion, "u" + std::to_string(s), "v1"});
    }
    Feed(1, WireCreateRoom{"R", {}, "", {}});
    Feed(2, WireJoinRoom{"R", {}, "", {}});
  }
  template <typename Message>
  void Feed(peers::SessionId s, const Message& m) {
    service.Received(s, WireLimits::kReliableChannel, EncodeWireMessage(m));
  }
};

WireTable NewKeys(int count, int round) {
  WireTable table;
  for (int key = 0; key < count; ++key) table.Set("k" + std::to_string(round) + "_" + std::to_string(key), int32_t{key});
  return table;
}

void BM_PropertyFloodSet(benchmark::State& state) {
  TwoMemberRoom room;
  int round = 0;
  std::vector<std::vector<uint8_t>> sets;
  for (int i = 0; i < 64; ++i) sets.push_back(EncodeWireMessage(WireSetRoomProperties{NewKeys(1000, i), {}}));
  for (auto _ : state) {
    room.service.Received(2, WireLimits::kReliableChannel, sets[round++ % sets.size()]);
  }
}
BENCHMARK(BM_PropertyFloodSet)->Unit(benchmark::kMicrosecond);

void BM_WireTableMerge(benchmark::State& state) {
  const WireTable changes = NewKeys(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) {
    WireTable table;
    table.Merge(changes);
    benchmark::DoNotOptimize(table.Size());
  }
}
BENCHMARK(BM_WireTableMerge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same merge into a plain list searched from the front at every key, as the table was.
void BM_LinearListMerge(benchmark::State& state) {
  const WireTable changes = NewKeys(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) {
    std::vector<WireEntry> list;
    for (const WireEntry& change : changes) {
      auto it = std::find_if(list.begin(), list.end(), [&](const WireEntry& e) { return e.key == change.key; });
      if (it == list.end()) list.push_back(change);
      else it->value = change.value;
    }
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_LinearListMerge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BufferedCallFlood(benchmark::State& state) {
  TwoMemberRoom room;
  const auto call =
      EncodeWireMessage(WireCall{WireCallTarget::AllBuffered, 0, 7, "Big", {WireValue(std::vector<uint8_t>(240 * 1024, 1))}});
  // Fill the sender's share first: what the benchmark times is the refusal.
  for (int i = 0; i < 10; ++i) room.service.Received(2, WireLimits::kReliableChannel, call);
  for (auto _ : state) room.service.Received(2, WireLimits::kReliableChannel, call);
}
BENCHMARK(BM_BufferedCallFlood)->Unit(benchmark::kMicrosecond);

void BM_GameServerRequest(benchmark::State& state) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 2'200 && files.rlim_max >= 2'200) {
    files.rlim_cur = 2'200;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  peers::GameServerPeer peer;
  if (!peer.Start({.requestDeadline = std::chrono::seconds(60)})) {
    state.SkipWithError("the game server did not start");
    return;
  }
  std::vector<int> slow;
  for (int64_t i = 0; i < state.range(0); ++i) {
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(peer.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (sock < 0 || ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      if (sock >= 0) ::close(sock);
      state.SkipWithError("cannot open the slow connections");
      break;
    }
    const std::string half = "POST /api/time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    ::send(sock, half.data(), half.size(), 0);
    slow.push_back(sock);
  }
  httplib::Client client("127.0.0.1", peer.Port());
  client.set_keep_alive(true);
  for (auto _ : state) {
    auto reply = client.Post("/api/time");
    if (!reply || reply->status != 200) state.SkipWithError("no answer");
  }
  for (int sock : slow) ::close(sock);
}
BENCHMARK(BM_GameServerRequest)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
