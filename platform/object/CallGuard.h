#pragma once
// Runs one call into game code. An exception ends that call only: it is logged with the
// component it came from (when the component is still alive) and the caller goes on.
#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace platform {

class Component;

std::string DescribeComponent(const Component* component);  // "Type on \"object\""

template <typename Call, typename Alive>
void GuardedCall(const char* what, Alive alive, Call&& call) noexcept {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("{} of {} threw: {}", what, DescribeComponent(alive()), e.what());
  } catch (...) {
    Log::Error("{} of {} threw an unknown exception", what, DescribeComponent(alive()));
  }
}

}  // namespace platform
