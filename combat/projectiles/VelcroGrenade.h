#pragma once
// A grenade that does not explode on contact: it sticks to what it hits (riding along with a
// moving avatar), arms, and waits for its Death (being shot, a call, or its life timer). The
// copies on the other clients stick to the same avatar part or place.
#include "combat/projectiles/Grenade.h"

class VelcroGrenade : public Grenade {
 public:
  void Crush(const platform::RaycastHit& hit) override;

 protected:
  // A hit without a collider or on the thrower's own avatar: the sweep stays off.
  static bool IsIgnoredContact(const platform::RaycastHit& hit);
};
