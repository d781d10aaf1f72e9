#pragma once
// What a bot sees: the targets it may fight (collected 1 s after start and on every
// Events.botsRefreshTargets: every bot's "Body" in the offline deathmatch, and the own
// player's avatar), which of them it saw recently, and the nearest one in sight. A target is
// seen when the first thing a ray from the eyes meets within the field of view is a collider
// on an object named like the target (the avatar's root, a bot's "Body"). The target list
// only grows; destroyed and dead targets drop out at the next SelectTarget.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform

class BotEyes : public platform::Component {
 public:
  static constexpr float MaxTargetDistance = 100.0f;
  // Characters stand on their position: eyes and shots go for the middle of the body.
  static constexpr float BodyHeight = 0.9f;

  std::vector<platform::Ref<platform::Transform>> testTargets;
  std::vector<platform::Ref<platform::Transform>> targets;
  std::vector<platform::Ref<platform::Transform>> visibleTargets;
  platform::Ref<platform::Transform> currentTarget;
  float fieldOfViewAngle = 140.0f;
  float distance = 30.0f;
  float distanceToLose = 4.0f;
  uint32_t layerzToSeek = 0;
  std::vector<platform::Ref<platform::Collider>> myColliders;

  bool SelectTarget();
  void AddTargets();
  bool CheckTargetVisibility(const platform::Transform* enemy) const;
  static glm::vec3 AimPoint(const platform::Transform& target);
  // The root of `body` carries a bot whose health is gone.
  static bool BotIsDead(const platform::Transform* body);
  // Sight rays cast since the last reset (for the benchmarks).
  static inline uint64_t sightRays = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void AddOnce(platform::Transform* node);
  platform::Task AddTargetsLater();
  bool subscribed_ = false;
};
