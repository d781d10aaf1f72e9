#pragma once
// An arrow that keeps draining the receiver it sticks in, through the DamageTimer on its own
// object.
#include "combat/projectiles/Arrow.h"

class DamageTimer;

class Leech : public Arrow {
 public:
  void Crush(const platform::RaycastHit& hit) override;

  // Looked up on every use: the timer on the leech's object or its children.
  ::DamageTimer* damageTimer() const;
};
