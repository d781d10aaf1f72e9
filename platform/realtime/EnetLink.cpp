#include "platform/realtime/EnetLink.h"

#include <enet/enet.h>

#include <mutex>

#include "platform/log/Log.h"

namespace platform {
namespace {

bool InitializeEnet() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = enet_initialize() == 0; });
  return ok;
}

}  // namespace

EnetLink::~EnetLink() { Close(); }

bool EnetLink::Connect(const std::string& host, uint16_t port, size_t channels) {
  Close();
  if (!InitializeEnet()) {
    Log::Error("Realtime: ENet failed to initialise");
    return false;
  }
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) {
    Log::Error("Realtime: cannot resolve the room server host '{}'", host);
    return false;
  }
  address.port = port;
  host_ = enet_host_create(nullptr, 1, channels, 0, 0);
  if (!host_) {
    Log::Error("Realtime: ENet could not create a client host");
    return false;
  }
  peer_ = enet_host_connect(host_, &address, channels, 0);
  if (!peer_) {
    Log::Error("Realtime: ENet could not start a connection to {}:{}", host, port);
    Close();
    return false;
  }
  // A dead server is noticed within seconds, not ENet's default half minute.
  enet_peer_timeout(peer_, 0, 3000, 8000);
  return true;
}

void EnetLink::Disconnect() {
  if (peer_) enet_peer_disconnect(peer_, 0);
}

void EnetLink::Close() {
  if (peer_) {
    enet_peer_reset(peer_);
    peer_ = nullptr;
  }
  if (host_) {
    enet_host_destroy(host_);
    host_ = nullptr;
  }
}

bool EnetLink::Send(uint8_t channel, std::span<const uint8_t> bytes, bool reliable) {
  if (!peer_ || peer_->state != ENET_PEER_STATE_CONNECTED) return false;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return false;
  if (enet_peer_send(peer_, channel, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

void EnetLink::Service(const Sink& sink) {
  if (!host_) return;
  // One exchange with the socket sends what is queued, reads every datagram waiting and
  // answers them; the events it queued are then taken without touching the socket again (a
  // second exchange would mostly find it empty). An exchange reads at most 256 datagrams, so
  // one that brought many events may have left a backlog: that one is followed by another.
  constexpr int kBacklogEvents = 128;
  ENetEvent event;
  int events = 0;
  int got = enet_host_service(host_, &event, 0);
  while (got > 0) {
    Deliver(event, sink);
    if (!host_) return;  // the sink closed the link
    if (++events == kBacklogEvents) {
      events = 0;
      got = enet_host_service(host_, &event, 0);
    } else {
      got = enet_host_check_events(host_, &event);
    }
  }
}

void EnetLink::Deliver(ENetEvent& event, const Sink& sink) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      // ENet's packet throttle drops unreliable packets while the round trip grows: under
      // load it dropped a share of the own state stream, which the room then never saw. The
      // stream is small and rate-bounded, so the throttle stays open (set only now: the
      // connect handshake checks the values it was started with).
      event.peer->packetThrottleDeceleration = 0;
      sink({EventKind::Connected, 0, {}});
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      peer_ = nullptr;  // ENet has reset it
      sink({EventKind::Disconnected, 0, {}});
      break;
    case ENET_EVENT_TYPE_RECEIVE: {
      ENetPacket* packet = event.packet;
      sink({EventKind::Received, event.channelID, {packet->data, packet->dataLength}});
      enet_packet_destroy(packet);
      break;
    }
    case ENET_EVENT_TYPE_NONE:
      break;
  }
}

void EnetLink::Flush() {
  if (host_) enet_host_flush(host_);
}

}  // namespace platform
