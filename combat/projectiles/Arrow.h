#pragma once
// A straight, gravity-free shot that sticks in what it hits and deals its damage once. Its
// collider is a trigger: it passes through bodies and meets things only through the sweep.
// The copies on other clients stick in the same place.
#include "combat/projectiles/Whizzbang.h"

class Arrow : public Whizzbang {
 public:
  void InitOrigin() override;
  void Crush(const platform::RaycastHit& hit) override;
};
