#include "core/CoreReset.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
// Made on first use: registrations run from other files' static initialisers, and a lazy
// singleton may register from whichever thread reads it first.
struct Registry {
  std::mutex mutex;
  std::vector<CoreReset::ResetFunction> functions;
};

Registry& Registered() {
  static Registry registry;
  return registry;
}
}  // namespace

bool CoreReset::Register(ResetFunction reset) {
  auto& registry = Registered();
  std::lock_guard lock(registry.mutex);
  auto& functions = registry.functions;
  if (reset != nullptr && std::find(functions.begin(), functions.end(), reset) == functions.end()) {
    functions.push_back(reset);
  }
  return true;
}

void CoreReset::ResetAll() {
  // A reset may register another one: look each entry up afresh, call it unlocked.
  auto& registry = Registered();
  for (size_t i = 0;; ++i) {
    ResetFunction reset;
    {
      std::lock_guard lock(registry.mutex);
      if (i >= registry.functions.size()) return;
      reset = registry.functions[i];
    }
    reset();
  }
}

size_t CoreReset::Count() {
  auto& registry = Registered();
  std::lock_guard lock(registry.mutex);
  return registry.functions.size();
}
