#include "peers/realtime/RoomServerPeer.h"

#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "peers/realtime/HandshakeExpiry.h"
#include "peers/realtime/PeerWindow.h"
#include "peers/realtime/RoomService.h"
#include "peers/realtime/TokenVerifier.h"
#include "platform/log/Log.h"

namespace peers {
namespace {

// How often the service thread looks for stale handshakes; a handshake lives at most this
// much past its deadline.
constexpr auto kHandshakeSweepInterval = std::chrono::milliseconds(10);
// The shortest service step: a relayed message waits at most this long in the socket.
constexpr auto kMinStepInterval = std::chrono::milliseconds(1);
// The socket's buffers: every member's stream comes to this one socket (4,095 peers at 20 Hz
// are 82 k datagrams a second), and with ENet's 256 KB a step the thread was kept from for a
// few milliseconds overflowed it: the kernel dropped the datagrams (the system may cap this
// lower).
constexpr int kSocketBufferBytes = 4 << 20;
// While a tick's burst is coming in (see RoomService::BurstUnderWay), the step waits up to this
// long for the next datagram before it relays what it has (the burst's datagrams arrive with
// gaps of microseconds), at most this many times a step: each wait that ends in a datagram
// costs another pass over the peers.
constexpr auto kBurstGap = std::chrono::microseconds(50);
constexpr int kMaxBurstWaits = 4;

// True once the socket has a datagram, false when none came within `wait`.
bool WaitReadable(ENetSocket socket, std::chrono::microseconds wait) {
  timespec timeout{0, static_cast<long>(std::chrono::nanoseconds(wait).count())};
  pollfd entry{socket, POLLIN, 0};
  return ppoll(&entry, 1, &timeout, nullptr) > 0;
}

void InitializeEnetOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() != 0) platform::Log::Error("roomserver: enet_initialize failed");
  });
}

// Sends through the host; lives on the service thread with it. A session id names the ENet
// slot of its connection in its low bits, so that a relay to a room finds each recipient's
// peer by index (every state update goes to 15 others); the high bits count the connections
// that slot has had, so an id of a connection that has gone never reaches its slot's next one.
class EnetOutbox : public RoomOutbox {
 public:
  // `slots`: the host's whole peer table.
  EnetOutbox(const ENetHost& host, size_t slots) : host_(host), slots_(slots) {}

  // A new connection on its peer: its session id.
  SessionId Add(ENetPeer* peer) {
    const auto slot = static_cast<SessionId>(peer - host_.peers);
    Slot& entry = slots_[slot];
    // Never 0: no session id is 0, which stands for none.
    entry.generation = std::max<SessionId>(1, (entry.generation + 1) & kGenerationMask);
    entry.session = (entry.generation << kSlotBits) | slot;
    entry.peer = peer;
    return entry.session;
  }
  // The connection's peer, or null when it has gone.
  ENetPeer* Find(SessionId session) const {
    const size_t slot = session & kSlotMask;
    return slot < slots_.size() && slots_[slot].peer != nullptr && slots_[slot].session == session
               ? slots_[slot].peer
               : nullptr;
  }
  void Remove(SessionId session) {
    if (Find(session) != nullptr) slots_[session & kSlotMask].peer = nullptr;
  }
  template <typename Visit>
  void ForEachPeer(Visit visit) const {
    for (const Slot& entry : slots_) {
      if (entry.peer != nullptr) visit(entry.peer);
    }
  }

  void Send(std::span<const SessionId> sessions, uint8_t channel, std::span<const uint8_t> bytes) override {
    bool reliable = channel == platform::WireLimits::kReliableChannel;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) return;
    // One packet for every recipient: ENet counts its references.
    for (SessionId session : sessions) {
      if (ENetPeer* peer = Find(session)) enet_peer_send(peer, channel, packet);
    }
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  }

  void Disconnect(SessionId session) override {
    if (ENetPeer* peer = Find(session)) enet_peer_disconnect_later(peer, 0);
  }

 private:
  // ENet numbers at most 4,095 peers a host: 12 bits.
  static constexpr unsigned kSlotBits = 12;
  static constexpr SessionId kSlotMask = (SessionId{1} << kSlotBits) - 1;
  static constexpr SessionId kGenerationMask = (SessionId{1} << (32 - kSlotBits)) - 1;
  static_assert(ENET_PROTOCOL_MAXIMUM_PEER_ID <= kSlotMask + 1);

  struct Slot {
    SessionId generation = 0;
    SessionId session = 0;
    ENetPeer* peer = nullptr;
  };

  const ENetHost& host_;
  std::vector<Slot> slots_;  // one per peer of the host's whole table
};

}  // namespace

struct RoomServerPeer::Impl {
  ENetHost* host = nullptr;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::atomic<bool> holdJoins{false};
  std::atomic<int> port{0};
  std::chrono::milliseconds handshakeTimeout{0};
  mutable std::mutex statsMutex;
  RoomServerStats stats;
  std::mutex lifecycle;
  std::mutex dropMutex;
  std::vector<std::string> drops;  // user ids whose connections go at the next step
  std::optional<std::string> tokenCheckUrl;  // under dropMutex; taken by the next step

  void Run() {
    PeerWindow window(*host);  // first: its table goes back to the host last
    EnetOutbox outbox(*host, window.Limit());
    RoomService service(outbox);
    HandshakeExpiry expiry(handshakeTimeout);
    std::unique_ptr<TokenVerifier> verifier;
    auto nextSweep = HandshakeExpiry::Clock::now();
    while (!stopping.load(std::memory_order_relaxed)) {
      const auto stepStart = std::chrono::steady_clock::now();
      TakeTokenCheck(service, verifier);
      if (verifier) verifier->TakeAnswers([&](SessionId s, bool valid) { service.TokenChecked(s, valid); });
      ServiceOnce(service, outbox);
      DropRequested(service, outbox);
      service.Flush();
      enet_host_flush(host);
      auto now = HandshakeExpiry::Clock::now();
      if (now >= nextSweep) {
        expiry.Sweep(*host, now);
        nextSweep = now + kHandshakeSweepInterval;
      }
      window.Fit();
      PublishStats(service, expiry, window);
      // One step at most every kMinStepInterval: what arrives meanwhile waits in the socket
      // and is taken in the next step's one pass over the peers.
      std::this_thread::sleep_until(stepStart + kMinStepInterval);
    }
    outbox.ForEachPeer([](ENetPeer* peer) { enet_peer_disconnect_now(peer, 0); });
    enet_host_flush(host);
  }

  // Waits up to 1 ms for the first event, then drains what has arrived without waiting. A
  // service call passes over every peer of the window to send and receive (up to 256
  // datagrams at a time), so with thousands of peers a pass costs tens of microseconds: the
  // events one pass queued are taken without another, and the step paces its passes (see
  // Run). After each drain the rooms whose burst is over relay what they hold; while another
  // is coming in, what follows within kBurstGap is drained too (kMaxBurstWaits times at most).
  void ServiceOnce(RoomService& service, EnetOutbox& outbox) {
    ENetEvent event;
    int timeoutMs = 1;
    for (int waits = 0;; ++waits) {
      while (enet_host_service(host, &event, timeoutMs) > 0) {
        timeoutMs = 0;
        do {
          Handle(event, service, outbox);
        } while (enet_host_check_events(host, &event) > 0);
      }
      timeoutMs = 0;
      service.ReleaseEndedBursts();
      if (!service.BurstUnderWay() || waits == kMaxBurstWaits || !WaitReadable(host->socket, kBurstGap)) break;
    }
  }

  void Handle(ENetEvent& event, RoomService& service, EnetOutbox& outbox) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // ENet's packet throttle drops unreliable packets once a peer's round trip grows, and a
        // relay sends every member the others' streams: under load it dropped a share of every
        // tick that the members never got. The streams are small and bounded (rate and size
        // limits), so the server keeps its throttle open; the newest state still wins.
        event.peer->packetThrottleDeceleration = 0;
        SessionId session = outbox.Add(event.peer);
        event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(session));
        service.Connected(session);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        auto session = static_cast<SessionId>(reinterpret_cast<uintptr_t>(event.peer->data));
        const bool held = holdJoins.load(std::memory_order_relaxed) && event.packet->dataLength > 0 &&
                          event.packet->data[0] == static_cast<uint8_t>(platform::WireMessageType::JoinRoom);
        if (!held) {
          service.Received(session, event.channelID,
                           std::span<const uint8_t>(event.packet->data, event.packet->dataLength));
        }
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        auto session = static_cast<SessionId>(reinterpret_cast<uintptr_t>(event.peer->data));
        event.peer->data = nullptr;
        outbox.Remove(session);
        service.Disconnected(session);
        break;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }

  void TakeTokenCheck(RoomService& service, std::unique_ptr<TokenVerifier>& verifier) {
    std::optional<std::string> url;
    {
      std::lock_guard lock(dropMutex);
      url = std::exchange(tokenCheckUrl, std::nullopt);
    }
    if (!url) return;
    verifier = std::make_unique<TokenVerifier>(*url);
    service.SetTokenCheck([raw = verifier.get()](SessionId session, const std::string& userId,
                                                 const std::string& token) { raw->Check(session, userId, token); });
    platform::Log::Info("roomserver: user ids are taken only with a token {} confirms", *url);
  }

  void DropRequested(RoomService& service, EnetOutbox& outbox) {
    std::vector<std::string> users;
    {
      std::lock_guard lock(dropMutex);
      users.swap(drops);
    }
    for (const std::string& user : users) {
      for (SessionId session : service.SessionsOf(user)) {
        ENetPeer* peer = outbox.Find(session);
        if (peer == nullptr) continue;
        peer->data = nullptr;
        outbox.Remove(session);
        // Cut at once: the client's link reports the loss without waiting for a time-out.
        enet_peer_disconnect_now(peer, 0);
        service.Disconnected(session);
      }
    }
  }

  void PublishStats(const RoomService& service, const HandshakeExpiry& expiry, const PeerWindow& window) {
    std::lock_guard lock(statsMutex);
    stats.peerWindow = window.Size();
    stats.handshakes = expiry.Pending();
    stats.expiredHandshakes = expiry.Expired();
    stats.connections = service.SessionCount();
    stats.rooms = service.RoomCount();
    stats.drops = service.Drops();
  }
};

RoomServerPeer::RoomServerPeer() : impl_(std::make_unique<Impl>()) {}

RoomServerPeer::~RoomServerPeer() { Stop(); }

bool RoomServerPeer::Start(const RoomServerOptions& options) {
  std::lock_guard lock(impl_->lifecycle);
  if (impl_->host != nullptr) {
    platform::Log::Error("roomserver: already running");
    return false;
  }
  if (options.port < 0 || options.port > 65535 || options.maxConnections < 1 ||
      options.maxConnections > ENET_PROTOCOL_MAXIMUM_PEER_ID || options.maxPeersPerAddress < 1 ||
      options.maxPeersPerAddress > ENET_PROTOCOL_MAXIMUM_PEER_ID || options.handshakeTimeoutMs < 1) {
    platform::Log::Error(
        "roomserver: port {}, connection limit {}, per-address limit {} or handshake timeout {} ms out of range",
        options.port, options.maxConnections, options.maxPeersPerAddress, options.handshakeTimeoutMs);
    return false;
  }
  InitializeEnetOnce();
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, options.host.c_str()) != 0) {
    platform::Log::Error("roomserver: '{}' is not an IP address", options.host);
    return false;
  }
  address.port = static_cast<enet_uint16>(options.port);
  ENetHost* host = enet_host_create(&address, static_cast<size_t>(options.maxConnections),
                                    platform::WireLimits::kChannelCount, 0, 0);
  if (host == nullptr) {
    platform::Log::Error("roomserver: cannot bind {}:{}", options.host, options.port);
    return false;
  }
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
  // Twice the protocol's limit: larger packets ENet refuses itself, smaller oversized ones
  // reach the dispatcher, which counts them.
  host->maximumPacketSize = 2 * platform::WireLimits::kMaxMessageBytes;
  // ENet counts every slot from the address (handshakes included) and ignores connect
  // requests beyond this.
  host->duplicatePeers = static_cast<size_t>(options.maxPeersPerAddress);
  ENetAddress bound{};
  enet_socket_get_address(host->socket, &bound);
  impl_->host = host;
  impl_->port = bound.port;
  impl_->stopping = false;
  impl_->handshakeTimeout = std::chrono::milliseconds(options.handshakeTimeoutMs);
  if (!options.tokenCheckUrl.empty()) RequireTokens(options.tokenCheckUrl);
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
  return true;
}

void RoomServerPeer::Stop() {
  std::lock_guard lock(impl_->lifecycle);
  if (impl_->host == nullptr) return;
  impl_->stopping = true;
  impl_->thread.join();
  enet_host_destroy(impl_->host);
  impl_->host = nullptr;
  impl_->port = 0;
}

bool RoomServerPeer::IsRunning() const { return impl_->port.load() != 0; }

int RoomServerPeer::Port() const { return impl_->port.load(); }

void RoomServerPeer::RequireTokens(std::string gameServerUrl) {
  if (!gameServerUrl.empty() && gameServerUrl.back() != '/') gameServerUrl += '/';
  std::lock_guard lock(impl_->dropMutex);
  impl_->tokenCheckUrl = std::move(gameServerUrl);
}

void RoomServerPeer::HoldJoins(bool hold) { impl_->holdJoins = hold; }

void RoomServerPeer::DropClient(const std::string& userId) {
  std::lock_guard lock(impl_->dropMutex);
  impl_->drops.push_back(userId);
}

RoomServerStats RoomServerPeer::Stats() const {
  std::lock_guard lock(impl_->statsMutex);
  return impl_->stats;
}

}  // namespace peers
