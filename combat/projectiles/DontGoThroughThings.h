#pragma once
// The sweep of a fast body: once per physics step it casts a ray over the distance the body
// moved and reports the first hit, so a projectile never passes through a thin wall between
// two steps. Contacts of projectiles are found only here. On a hit it switches itself off
// and calls the projectile's Crush; a projectile that bounces switches it on again.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class Rigidbody;
}

class DontGoThroughThings : public platform::Component {
 public:
  std::vector<std::function<void()>> onCollision;
  uint32_t layerMask = 0xFFFFFFFFu;
  // Sent up the hit object's hierarchy when set, with the hit point when alsoSendHitPoint.
  std::string sendMessageToHitted;
  bool alsoSendHitPoint = false;
  std::function<void(const platform::RaycastHit&)> onCollisionHit;

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  // The first hit along the move that is not part of this projectile.
  bool Sweep(const glm::vec3& to, platform::RaycastHit& hit) const;

  glm::vec3 previousPosition{0.0f};
  platform::Ref<platform::Rigidbody> myRigidbody;
};
