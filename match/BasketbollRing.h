#pragma once
// A basketball hoop on a battle-royale map: the own player's ball passing through its
// trigger counts one for the ringing task. Another player's ball does not count.
#include "platform/object/Component.h"
#include "platform/physics/CollisionReceiver.h"

class BasketbollRing : public platform::Component, public platform::CollisionReceiver {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};
