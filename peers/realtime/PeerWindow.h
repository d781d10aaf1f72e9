#pragma once
// Keeps the part of a host's peer table that ENet passes over to what is in use. ENet
// allocates a host's table at its connection limit and walks every slot on each service call
// (sending, time-outs, throttling), so a server made for 1,024 or 4,095 connections paid for
// all of them every step however few were connected. The window is the table ENet sees
// (`peerCount`): it grows as soon as a connect request finds no free slot in it (before ENet
// handles that request, so nobody is refused below the limit) and shrinks between steps when
// its top is empty. The whole table comes back before the host is destroyed. Lives on the
// host's service thread.
#include <enet/enet.h>

#include <cstddef>

namespace peers {

class PeerWindow {
 public:
  // Starts small; the host's allocated table is the limit. Takes the host's intercept hook.
  explicit PeerWindow(ENetHost& host);
  ~PeerWindow();  // the whole table back to the host
  PeerWindow(const PeerWindow&) = delete;
  PeerWindow& operator=(const PeerWindow&) = delete;

  // Between service calls: the window down to the slots in use and some room above them.
  void Fit();
  size_t Size() const { return host_.peerCount; }
  size_t Limit() const { return limit_; }

  static constexpr size_t kMinimum = 64;

 private:
  static int Intercept(ENetHost* host, ENetEvent* event);
  // A connect request is coming: a free slot in the window, growing it if needed.
  void MakeRoom();

  ENetHost& host_;
  size_t limit_;
};

}  // namespace peers
