// The room server under a flood of forged ENet connect requests on loopback: a real client
// must still get a slot, and the slots the forged requests took must come free again.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "peers/realtime/RoomServerPeer.h"
#include "platform/realtime/wire/Wire.h"

using namespace platform;

namespace {

// Connect requests as an ENet client's first datagram, from a bare UDP socket that never
// answers the server: each carries a new connect id, so each takes a slot of its own.
class ForgedConnects {
 public:
  ForgedConnects(const char* sourceIp, int serverPort) {
    socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress source{};
    enet_address_set_host_ip(&source, sourceIp);
    bound_ = socket_ != ENET_SOCKET_NULL && enet_socket_bind(socket_, &source) == 0;
    enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1);
    enet_address_set_host_ip(&server_, "127.0.0.1");
    server_.port = static_cast<enet_uint16>(serverPort);
  }
  ~ForgedConnects() {
    if (socket_ != ENET_SOCKET_NULL) enet_socket_destroy(socket_);
  }
  bool Bound() const { return bound_; }
  int Sent() const { return sent_; }

  void Send(int count) {
    for (int i = 0; i < count; ++i) {
      ENetProtocolHeader header{};
      header.peerID = ENET_HOST_TO_NET_16(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
      header.sentTime = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(sent_));
      ENetProtocolConnect connect{};
      connect.header.command = int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
      connect.header.channelID = 0xFF;
      connect.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(1);
      connect.incomingSessionID = 0xFF;
      connect.outgoingSessionID = 0xFF;
      connect.mtu = ENET_HOST_TO_NET_32(ENET_HOST_DEFAULT_MTU);
      connect.windowSize = ENET_HOST_TO_NET_32(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
      connect.channelCount = ENET_HOST_TO_NET_32(WireLimits::kChannelCount);
      connect.packetThrottleInterval = ENET_HOST_TO_NET_32(ENET_PEER_PACKET_THROTTLE_INTERVAL);
      connect.packetThrottleAcceleration = ENET_HOST_TO_NET_32(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
      connect.packetThrottleDeceleration = ENET_HOST_TO_NET_32(ENET_PEER_PACKET_THROTTLE_DECELERATION);
      connect.connectID = 0x5EED0000u + static_cast<enet_uint32>(sent_);
      unsigned char datagram[sizeof header + sizeof connect];
      std::memcpy(datagram, &header, sizeof header);
      std::memcpy(datagram + sizeof header, &connect, sizeof connect);
      ENetBuffer buffer{datagram, sizeof datagram};
      enet_socket_send(socket_, &server_, &buffer, 1);
      ++sent_;
    }
  }

 private:
  ENetSocket socket_ = ENET_SOCKET_NULL;
  ENetAddress server_{};
  bool bound_ = false;
  int sent_ = 0;
};

// A plain ENet client whose connect is serviced step by step, between bursts of the flood.
class SteppedClient {
 public:
  SteppedClient() { host_ = enet_host_create(nullptr, 1, WireLimits::kChannelCount, 0, 0); }
  ~SteppedClient() {
    if (connected_) enet_peer_disconnect_now(peer_, 0);
    enet_host_destroy(host_);
  }
  bool Connected() const { return connected_; }

  void Connect(int port) {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    peer_ = enet_host_connect(host_, &address, WireLimits::kChannelCount, 0);
  }
  // Waits on the client's socket for up to `ms` (the pace of the flood, too).
  void Service(int ms) {
    ENetEvent event;
    if (enet_host_service(host_, &event, static_cast<enet_uint32>(ms)) <= 0) return;
    if (event.type == ENET_EVENT_TYPE_CONNECT) connected_ = true;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) connected_ = false;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  }

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool connected_ = false;
};

struct FloodOutcome {
  bool connectedDuringFlood = false;
  size_t mostHandshakes = 0;  // seen in the server's stats while the flood ran
};

// 2,000 forged requests: the first 1,100 (more than the 1,024 slots) before the client asks,
// the rest in small bursts while its connect is serviced.
FloodOutcome Flood(peers::RoomServerPeer& server, ForgedConnects& forged, SteppedClient& client) {
  constexpr int kTotal = 2000, kBeforeClient = 1100;
  FloodOutcome outcome;
  auto burst = [&](int count) {
    forged.Send(count);
    client.Service(2);
    outcome.mostHandshakes = std::max(outcome.mostHandshakes, server.Stats().handshakes);
  };
  while (forged.Sent() < kBeforeClient) burst(50);
  client.Connect(server.Port());
  while (forged.Sent() < kTotal) {
    burst(10);
    if (client.Connected() && forged.Sent() < kTotal) outcome.connectedDuringFlood = true;
  }
  return outcome;
}

// Services the client until `done` holds; bounded in real time, as a network wait must be.
bool ServiceUntil(SteppedClient& client, const std::function<bool()>& done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    client.Service(5);
  }
  return done();
}

TEST(RoomServerConnectFlood, ARealClientConnectsAndTheForgedHandshakesExpire) {
  struct Case {
    const char* name;
    const char* floodSource;
    peers::RoomServerOptions options;
    // From another address the per-address limit leaves the client room at once; from its
    // own address only the expiry of the forged handshakes does.
    bool connectsDuringFlood;
  };
  peers::RoomServerOptions fromOwnAddress;
  fromOwnAddress.handshakeTimeoutMs = 500;
  const Case cases[] = {
      {"flood from another loopback address, default settings", "127.0.0.2", {}, true},
      {"flood from the client's own address", "127.0.0.1", fromOwnAddress, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peers::RoomServerPeer server;
    ASSERT_TRUE(server.Start(c.options));
    ForgedConnects forged(c.floodSource, server.Port());
    ASSERT_TRUE(forged.Bound());
    SteppedClient client;

    FloodOutcome outcome = Flood(server, forged, client);
    EXPECT_LE(outcome.mostHandshakes, static_cast<size_t>(c.options.maxPeersPerAddress) + 1);  // + the client's
    if (c.connectsDuringFlood) {
      EXPECT_TRUE(outcome.connectedDuringFlood);
    }
    double expirySeconds = c.options.handshakeTimeoutMs / 1000.0 + 3.0;
    EXPECT_TRUE(ServiceUntil(client, [&] { return client.Connected(); }, expirySeconds));
    // Every forged slot comes free; the completed connection is left alone.
    EXPECT_TRUE(ServiceUntil(client, [&] {
      auto stats = server.Stats();
      return stats.handshakes == 0 && stats.connections == 1;
    }, expirySeconds));
    EXPECT_GT(server.Stats().expiredHandshakes, 0u);
    EXPECT_TRUE(client.Connected());
  }
}

// The slots each step passes over follow what is in use: 150 clients asking at once all get
// in though the window starts at 64 slots, and once they have left it is back to 64.
TEST(RoomServerConnectFlood, ThePeerWindowGrowsForABurstOfConnectsAndShrinksWhenTheyLeave) {
  peers::RoomServerPeer server;
  ASSERT_TRUE(server.Start());
  SteppedClient probe;
  EXPECT_TRUE(ServiceUntil(probe, [&] { return server.Stats().peerWindow > 0; }, 5.0));
  EXPECT_EQ(server.Stats().peerWindow, 64u);
  constexpr int kClients = 150;
  std::vector<std::unique_ptr<SteppedClient>> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(std::make_unique<SteppedClient>());
    clients.back()->Connect(server.Port());
  }
  auto allConnected = [&] {
    return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->Connected(); }) &&
           server.Stats().connections == static_cast<size_t>(kClients);
  };
  // Bounded in real time (a loaded machine may take long), not timed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!allConnected() && std::chrono::steady_clock::now() < deadline) {
    for (auto& client : clients) client->Service(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(allConnected());
  const size_t window = server.Stats().peerWindow;
  EXPECT_GE(window, static_cast<size_t>(kClients));
  EXPECT_LT(window, 1024u);
  clients.clear();  // each disconnects at once
  EXPECT_TRUE(ServiceUntil(probe, [&] {
    auto stats = server.Stats();
    return stats.connections == 0 && stats.peerWindow == 64u;
  }, 10.0));
}

TEST(RoomServerConnectFlood, RefusesOutOfRangeLimits) {
  const peers::RoomServerOptions base;
  auto with = [&](auto change) {
    peers::RoomServerOptions options = base;
    change(options);
    return options;
  };
  peers::RoomServerPeer server;
  EXPECT_FALSE(server.Start(with([](auto& o) { o.maxPeersPerAddress = 0; })));
  EXPECT_FALSE(server.Start(with([](auto& o) { o.maxPeersPerAddress = ENET_PROTOCOL_MAXIMUM_PEER_ID + 1; })));
  EXPECT_FALSE(server.Start(with([](auto& o) { o.handshakeTimeoutMs = 0; })));
  EXPECT_TRUE(server.Start(with([](auto& o) { o.maxPeersPerAddress = 1; })));
}

}  // namespace
