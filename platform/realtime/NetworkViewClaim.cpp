/*
 * Keeps the open claims on one process-wide stack without a lock; scopes must end in reverse
 * order, because the destructor pops whatever is on top.
 */
#include "platform/realtime/NetworkViewClaim.h"

namespace platform {
namespace {

std::vector<NetworkViewClaim*>& Stack() {
  static std::vector<NetworkViewClaim*> stack;
  return stack;
}

}  // namespace

NetworkViewClaim::Scope::Scope(NetworkViewClaim& claim) { Stack().push_back(&claim); }

NetworkViewClaim::Scope::~Scope() { Stack().pop_back(); }

NetworkViewClaim* NetworkViewClaim::Current() { return Stack().empty() ? nullptr : Stack().back(); }

}  // namespace platform
