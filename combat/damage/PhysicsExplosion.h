#pragma once
// The push of an explosion effect on loose bodies: each time the effect is enabled, every
// rigid body in its sphere is thrown away from its centre and a little upward, in proportion
// to its mass. Pure presentation.
#include <cstdint>

#include "platform/object/GameObject.h"

class PhysicsExplosion : public platform::Component {
 public:
  static constexpr float UpwardsModifier = 2.0f;

  float expRadius = 5.0f;
  float expForce = 100.0f;
  uint32_t layersToHit = 0xFFFFFFFFu;

 protected:
  void OnEnable() override;
};
