#pragma once
// A bare ENet connection to the room server that speaks its wire protocol: what a client
// written against the codec alone (a hostile one included) can send.
#include <enet/enet.h>

#include <chrono>

#include "platform/realtime/wire/Wire.h"

// A bare ENet connection; waits are bounded by real time, as a network peer needs.
class RawClient {
 public:
  explicit RawClient(int port) {
    host_ = enet_host_create(nullptr, 1, platform::WireLimits::kChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    peer_ = enet_host_connect(host_, &address, platform::WireLimits::kChannelCount, 0);
    connected_ = WaitFor([&](const ENetEvent& e) { return e.type == ENET_EVENT_TYPE_CONNECT; });
  }
  ~RawClient() {
    if (peer_ && connected_) {
      enet_peer_disconnect_now(peer_, 0);
      enet_host_flush(host_);
    }
    enet_host_destroy(host_);
  }
  bool Connected() const { return connected_; }

  template <typename Message>
  void Send(const Message& message, uint8_t channel = platform::WireLimits::kReliableChannel) {
    auto bytes = platform::EncodeWireMessage(message);
    bool reliable = channel == platform::WireLimits::kReliableChannel;
    enet_peer_send(peer_, channel, enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
    enet_host_flush(host_);
  }

  // The next message of this type (others are skipped); false after the time limit.
  template <typename Message>
  bool Receive(Message& out) {
    return WaitFor([&](const ENetEvent& e) {
      if (e.type != ENET_EVENT_TYPE_RECEIVE || e.packet->dataLength == 0 ||
          e.packet->data[0] != static_cast<uint8_t>(Message::kType)) {
        return false;
      }
      platform::WireReader reader(e.packet->data + 1, e.packet->dataLength - 1);
      return DecodeWireBody(reader, out);
    });
  }

 private:
  template <typename Match>
  bool WaitFor(Match match) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      ENetEvent event;
      if (enet_host_service(host_, &event, 10) <= 0) continue;
      bool matched = match(event);
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (matched) return true;
    }
    return false;
  }

  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool connected_ = false;
};
