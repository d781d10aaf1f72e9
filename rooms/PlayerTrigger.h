#pragma once
// A trigger zone that runs its scene-configured actions when an avatar's collider enters it.
// With no action set, nothing happens. Main thread only.
#include <functional>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/physics/CollisionReceiver.h"

class PlayerTrigger : public platform::Component, public platform::CollisionReceiver {
 public:
  std::vector<std::function<void()>> eventToCall;

  void OnTriggerEnter(platform::Collider& other) override;
};
