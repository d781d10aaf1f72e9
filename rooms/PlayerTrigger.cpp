#include "rooms/PlayerTrigger.h"

#include "platform/physics/Collider.h"
#include "rooms/PlayerManager_2.h"

void PlayerTrigger::OnTriggerEnter(platform::Collider& other) {
  if (eventToCall.empty()) return;
  if (!other.GetGameObject().GetComponentInParent<PlayerManager_2>()) return;
  // A copy: an action may change the list (or destroy this zone).
  const std::vector<std::function<void()>> actions = eventToCall;
  for (const auto& action : actions) {
    if (action) action();
  }
}
