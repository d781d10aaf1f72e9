#pragma once
// The push of debris: each time the debris is enabled, every piece flies mostly upward with a
// scatter of up to radiusKoeff per axis. Every instance draws the same sequence, so debris
// falls the same way each time.
#include "platform/object/GameObject.h"
#include "platform/physics/ForceMode.h"
#include "platform/random/Random.h"
#include "platform/task/Task.h"

class ExplosionForce : public platform::Component {
 public:
  static constexpr int MAGIC_SEED = 42;

  float force = 0.0f;
  float radiusKoeff = 0.15f;
  platform::ForceMode forceMode = platform::ForceMode::Force;

  ExplosionForce() : rand(MAGIC_SEED) {}
  ExplosionForce(const ExplosionForce& other)
      : Component(other), force(other.force), radiusKoeff(other.radiusKoeff), forceMode(other.forceMode), rand(MAGIC_SEED) {}

  void Force();

 protected:
  void OnEnable() override;

 private:
  // The pieces' bodies join the world after this component is enabled: the push waits for
  // them when they are not there yet.
  platform::Task ForceWhenInWorld();

  platform::Random rand;
};
