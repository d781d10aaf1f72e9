/*
 * Holds the one client in a function-local static, created on first use; a reset swaps in a new
 * one, while pointers taken earlier keep the old.
 */
#include "platform/realtime/SharedRealtime.h"

namespace platform {
namespace {

std::shared_ptr<RealtimeClient>& Shared() {
  static std::shared_ptr<RealtimeClient> client = RealtimeClient::Create();
  return client;
}

}  // namespace

RealtimeClient& SharedRealtime() { return *Shared(); }

std::shared_ptr<RealtimeClient> SharedRealtimePtr() { return Shared(); }

void ResetSharedRealtime() { Shared() = RealtimeClient::Create(); }

}  // namespace platform
