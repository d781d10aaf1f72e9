#pragma once
// The program's one room-service client. The frame loop calls SharedRealtime().Service()
// once per frame (a frame-start hook); game code talks to the service through it.
#include <memory>

#include "platform/realtime/RealtimeClient.h"

namespace platform {

RealtimeClient& SharedRealtime();
std::shared_ptr<RealtimeClient> SharedRealtimePtr();
// Drops the connection without callbacks and starts a fresh client (tests, shutdown).
void ResetSharedRealtime();

}  // namespace platform
