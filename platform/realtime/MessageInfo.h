#pragma once
// What a remote call handler or a state-stream reader learns about the message.
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimePlayer.h"

namespace platform {

class NetworkView;

struct MessageInfo {
  PlayerPtr sender;             // null when the sender is not (or no longer) in the room
  double sentServerTime = 0.0;  // seconds on the service clock when it was sent
  Ref<NetworkView> view;
};

}  // namespace platform
