#pragma once
// What a bot sees: the targets it may fight (collected 1 s after start and on every
// Events.botsRefreshTargets: every bot's "Body" in the offline deathmatch, and the own
// player's avatar), which of them it saw recently, and the nearest one in sight. A target is
// seen when the first thing a ray from the eyes meets within the field of view is a collider
// on an object named like the target (the avatar's root, a bot's "Body"). The target list
// only grows; destroyed and dead targets drop out at the next SelectTarget.
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class BotController;
namespace platform {
class Collider;
class Transform;
}  // namespace platform

class BotEyes : public platform::Component {
 public:
  static constexpr float MaxTargetDistance = 100.0f;
  // Characters stand on their position: eyes and shots go for the middle of the body.
  static constexpr float BodyHeight = 0.9f;
  // The farthest a target's collider reaches out from its aim point: a target farther than
  // the sight distance by more than this cannot be the first thing the ray meets.
  static constexpr float TargetReach = 2.0f;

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
  // What a target node is, looked up once rather than every frame: the bot at its root, the
  // bot on the node itself, and whether it is a player avatar.
  struct TargetKind {
    platform::Ref<platform::Transform> node;
    platform::Ref<BotController> rootBot;
    platform::Ref<BotController> ownBot;
    bool avatar = false;
  };
  const TargetKind& KindOf(platform::Transform& node);

  void AddOnce(platform::Transform* node);
  platform::Task AddTargetsLater();
  bool subscribed_ = false;
  std::unordered_map<const platform::Transform*, TargetKind> kinds_;
};
