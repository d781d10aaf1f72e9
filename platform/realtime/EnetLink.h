#pragma once
// One ENet client connection to the room server: a host with a single peer, serviced only
// from the thread that owns it (the main thread, once per frame, never blocking).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace platform {

class EnetLink {
 public:
  enum class EventKind { Connected, Disconnected, Received };
  struct Event {
    EventKind kind;
    uint8_t channel = 0;
    std::span<const uint8_t> data;  // valid only during the callback
  };
  using Sink = std::function<void(const Event&)>;

  EnetLink() = default;
  ~EnetLink();
  EnetLink(const EnetLink&) = delete;
  EnetLink& operator=(const EnetLink&) = delete;

  // Starts an attempt; false (logged) when the address cannot be resolved or ENet fails.
  bool Connect(const std::string& host, uint16_t port, size_t channels);
  // Asks the server to close (it answers with Disconnected); Close() drops at once.
  void Disconnect();
  void Close();
  bool Send(uint8_t channel, std::span<const uint8_t> bytes, bool reliable);
  // Delivers every pending event to `sink` without waiting; what the sink sends waits for
  // Flush().
  void Service(const Sink& sink);
  // Sends what is queued now (once a step's replies, pings and state streams are in).
  void Flush();
  bool HasPeer() const { return peer_ != nullptr; }

 private:
  void Deliver(_ENetEvent& event, const Sink& sink);

  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
};

}  // namespace platform
