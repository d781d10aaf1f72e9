#pragma once
// A computer-controlled fighter of the offline arena and the offline bot deathmatch: it walks
// between the registry's patrol nodes on the navigation mesh, spots targets through its eyes
// (BotEyes), chases the nearest, shoots or strikes it once close enough (BotWeapon), strafes
// while shooting, searches where it last saw a target, turns about when hit by something it
// cannot see, and dies. The registry (BotPanel) creates it from the "Prefab/Bot" template and
// fills in its definition before its first frame. Local only: never synchronised.
#include <string>

#include <glm/vec3.hpp>

#include "bots/BotState.h"
#include "combat/ArmorWearer.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class Animator;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace platform
namespace DamageEffects {
class DamageEffectsController;
}
class AimingTurret;
class BotEyes;
class BotWeapon;
class DeadController;

class BotController : public ArmorWearer {
 public:
  using BotState = ::BotState;
  enum class BotType { GUNNER = 0, MELEE = 1 };

  static constexpr float PlayerOnHeadDistance = 0.8f;
  static constexpr float NodeReachedDistance = 1.0f;
  static constexpr float DeadSeconds = 5.0f;
  static constexpr float GunnerFireAngle = 10.0f;
  static constexpr float MeleeFireAngle = 90.0f;

  BotType botType = BotType::GUNNER;
  float hp = 50.0f;
  float maxHP = 50.0f;
  float botAccuracy = 0.7f;
  float damageCoeff = 1.0f;
  float shootDistance = 1.0f;
  std::string weapon = "None";
  float strafeSpeed = 0.2f;
  float rotateSpeed = 0.3f;  // degrees a second while looking around, doubled at creation
  float walkSpeed = 9.0f;    // scaled at creation
  std::string skin = "skin1";
  platform::Ref<DeadController> deadController;
  platform::Ref<DamageEffects::DamageEffectsController> damageEffects;
  platform::Ref<platform::GameObject> mesh;
  BotState state = BotState::GO_TO_NODE;
  std::string botKey;
  bool alwaysSeePlayer = false;
  platform::Ref<platform::Transform> target;  // the patrol node walked to
  platform::Ref<BotWeapon> myWeapon;
  int nameId = 0;
  std::string nick;
  VirtualPlayer VirtualPlayer_;  // the match record, with its team
  platform::Ref<platform::Transform> weaponPoint;
  platform::Ref<platform::Transform> rotator_arms;
  platform::Ref<platform::Animator> anim;
  platform::Ref<platform::Rigidbody> myRigidbody;
  platform::Ref<platform::NavMeshAgent> nav;
  glm::vec3 move_vector{0.0f};
  glm::vec3 lastTargetPosition{0.0f};
  platform::Ref<BotEyes> eyes;
  float strafeDir = 1.0f;
  std::string lastNameWeaponDamage;
  platform::Ref<AimingTurret> myAim;

  // A hit (a negative amount heals, up to maxHP). At 0 the bot dies and raises
  // Events.BotDie; the caller raises the kill event. A dead bot takes nothing.
  void GetDamage(float damageAmount, const std::string& nameWeapon);
  void SwitchState(BotState newState);
  // A new random patrol node to walk to (none when the registry has none: the bot stands).
  void SelectNewTarget();
  void TakeWeapon(const std::string& newWeapon);
  // Horizontal distance to the current target; 100 without one.
  float ProjectedDistance() const;
  bool IsDead() const { return state == BotState::DEAD; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SetNavSync(bool on);
  void SetShooting(bool on);
  void AttackTarget();
  void Strafe();
  void EnterDead();
  platform::Task StopRotating();
  platform::Task DestroyLater();
  bool OwnPlayerAlive() const;
  void StepGoToNode();
  void StepPointOnTarget();
  void StepFindLastTarget();
  void StepLookAround();
  void StepPlayerOnHead();

  platform::TaskHandle lookAround_;
};
