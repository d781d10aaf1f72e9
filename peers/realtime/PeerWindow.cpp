#include "peers/realtime/PeerWindow.h"

#include <algorithm>
#include <cstring>

namespace peers {
namespace {

// The window of the host being serviced on this thread (one host a service thread).
thread_local PeerWindow* serviced = nullptr;

bool Free(const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; }

// Room above the highest slot in use: a quarter of it, at least the minimum's half.
size_t Room(size_t used) { return std::max(PeerWindow::kMinimum / 2, used / 4); }

}  // namespace

PeerWindow::PeerWindow(ENetHost& host) : host_(host), limit_(host.peerCount) {
  host_.peerCount = std::min(limit_, kMinimum);
  host_.intercept = &PeerWindow::Intercept;
  serviced = this;
}

PeerWindow::~PeerWindow() {
  host_.intercept = nullptr;
  host_.peerCount = limit_;
  if (serviced == this) serviced = nullptr;
}

void PeerWindow::Fit() {
  size_t highest = 0;  // one past the highest slot in use
  for (size_t i = host_.peerCount; i > 0; --i) {
    if (!Free(host_.peers[i - 1])) {
      highest = i;
      break;
    }
  }
  const size_t wanted = std::min(limit_, std::max(kMinimum, highest + Room(highest)));
  // Shrinks only past a margin, so that a connection coming and going does not resize it.
  if (wanted + Room(highest) < host_.peerCount) host_.peerCount = wanted;
}

void PeerWindow::MakeRoom() {
  for (size_t i = 0; i < host_.peerCount; ++i) {
    if (Free(host_.peers[i])) return;
  }
  const size_t size = host_.peerCount;
  host_.peerCount = std::min(limit_, size + std::max(kMinimum / 2, size / 2));
}

// Every datagram passes here before ENet reads it: one whose peer id is the protocol's
// "none yet" is a connect request (or noise, which ENet drops).
int PeerWindow::Intercept(ENetHost* host, ENetEvent*) {
  if (serviced == nullptr || &serviced->host_ != host || host->receivedDataLength < sizeof(enet_uint16)) return 0;
  enet_uint16 peerId = 0;
  std::memcpy(&peerId, host->receivedData, sizeof(peerId));
  peerId = ENET_NET_TO_HOST_16(peerId);
  peerId &= static_cast<enet_uint16>(~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
  if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID) serviced->MakeRoom();
  return 0;
}

}  // namespace peers
