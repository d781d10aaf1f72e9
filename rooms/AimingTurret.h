#pragma once
// Aims a turret at a target: the aim point (pointer) eases toward the target, or back to its
// start when there is none; each barrel tilts toward the pointer about its gun axis and the
// base turns toward it on the horizontal plane through its rigid body. Used by bots and the
// story's turrets. Main thread only.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace platform {
class Rigidbody;
}

class AimingTurret : public platform::Component {
 public:
  enum class WorkIn { Update = 0, LateUpdate = 1 };
  enum class GunAxis { x = 0, y = 1, z = 2 };

  static constexpr float ReachedDistance = 0.1f;

  WorkIn workIn = WorkIn::LateUpdate;
  GunAxis gunAxis = GunAxis::x;
  float speedHor = 4.0f;
  float speedVer = 4.0f;
  platform::Ref<platform::Transform> pointer;
  platform::Ref<platform::Rigidbody> baseRigidbody;
  std::vector<platform::Ref<platform::Transform>> turretStuff;  // the barrels
  platform::Ref<platform::Transform> target;
  bool rotateBase = true;
  bool rotateBarrel = true;
  glm::vec3 pointerStartPos{0.0f};

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Aim(float deltaTime);
  void MovePointer(platform::Transform& aim, float deltaTime);
};
