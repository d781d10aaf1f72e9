/*
 * Runs one bot as a state machine: Update calls the step of the current state, and a step leaves
 * it through SwitchState, which clears the old settings before applying the new ones. Steps pass
 * movement to FixedUpdate and the animator through move_vector, and attack whatever
 * BotEyes::SelectTarget last chose. Patrol gives way to pointing once something is seen, pointing
 * to searching once sight is lost, and searching to patrol on arrival. Damage enters through
 * GetDamage and can end in DEAD, which no method here leaves.
 */
#include "bots/BotController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "bots/BotEyes.h"
#include "bots/BotPanel.h"
#include "bots/BotWeapon.h"
#include "platform/log/Log.h"
#include "combat/ArmorSet.h"
#include "combat/DamageEffectsController.h"
#include "combat/DeadController.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/time/Time.h"
#include "rooms/AimingTurret.h"
#include "rooms/ModeController.h"
#include "rooms/TargetableObject.h"

namespace {

// The layer rays ignore: a dead bot is scenery.
constexpr int kIgnoreRaycastLayer = platform::Physics::kIgnoreRaycastLayer;

bool IsNone(std::string_view text) { return text.empty() || text == "None" || text == "none"; }

// Height does not count, so a target standing 2 m above the bot and 0.3 m aside is 0.3 m away;
// that is what brings the on-head state about.
float Horizontal(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// Finds the parts the other methods use and scales the speeds once. With the default walkSpeed of
// 9 and a coefficient of 1, walkSpeed becomes 6.3 and the agent's own speed 4.41; rotateSpeed goes
// from 0.3 to 0.6.
void BotController::Awake() {
  ArmorWearer::Awake();
  nav = GetComponent<platform::NavMeshAgent>();
  anim = GetComponentInChildren<platform::Animator>(true);
  myRigidbody = GetComponent<platform::Rigidbody>();
  myAim = GetComponent<AimingTurret>();
  eyes = GetComponentInChildren<BotEyes>(true);
  rotator_arms = PropManager::FindTransform(&GetTransform(), "Arms_Parent");
  weaponPoint = PropManager::FindTransform(&GetTransform(), "Weapon_Point_Right");
  // A configuration without the coefficient walks at the template's speed.
  float coefficient = PropManager::GetValue<float>("CharacterSpeedCoeff");
  // The negated comparison also catches NaN, which fails every ordering test; zero, negative and
  // infinite values fall back to 1 as well.
  if (!(coefficient > 0.0f) || !std::isfinite(coefficient)) coefficient = 1.0f;
  walkSpeed = walkSpeed * coefficient * 0.7f;
  if (platform::NavMeshAgent* agent = nav.Get()) agent->speed = walkSpeed * 0.7f;
  rotateSpeed *= 2.0f;
}

void BotController::Start() {
  nameId = platform::Random::Global().Range(0, 10000);
  GetGameObject().SetName(fmt::format("Player{}", nameId));
  if (auto material = platform::MaterialLibrary::Load("Skins/" + skin)) PropManager::SetMaterialRecursively(mesh.Get(), material);
  if (!IsNone(weapon)) TakeWeapon(weapon);
  ClearArmor();
  WearArmor(ArmorSet(PropManager::GetItemString(botKey, "Head"), PropManager::GetItemString(botKey, "Body"),
                     PropManager::GetItemString(botKey, "Arms"), PropManager::GetItemString(botKey, "Legs")));
  SwitchState(BotState::GO_TO_NODE);
}

// Replaces whatever hangs at the weapon point. The reference is cleared before the new model is
// spawned, so a failed spawn leaves myWeapon empty, and SetShooting and EnterDead then skip the
// gun.
void BotController::TakeWeapon(const std::string& newWeapon) {
  platform::Transform* point = weaponPoint.Get();
  if (!point) return;
  PropManager::DestroyAllChildren(point);
  myWeapon = {};
  platform::GameObject* model = WeaponModelsLoader::SpawnWeaponModel(newWeapon, point, false);
  if (!model) {
    platform::Log::Warning("BotController {}: no weapon model \"{}\"; the bot fights unarmed", botKey, newWeapon);
    return;
  }
  BotWeapon* logic = model->GetComponent<BotWeapon>();
  if (!logic) logic = model->AddComponent<BotWeapon>();
  myWeapon = logic;
  logic->BotAccuracy = botAccuracy;
  logic->DamageCoeff = damageCoeff;
  logic->Eyes = eyes;
  logic->MyBot = this;
  WeaponController* controller = model->GetComponent<WeaponController>();
  logic->Init(anim.Get(), controller, nullptr);
  model->GetTransform().SetParent(point, false);
  model->GetTransform().SetRotation(point->Rotation());
  model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  PropManager::SetLayerRecursively(model, 0);
  if (platform::Animator* animator = anim.Get(); animator && controller) {
    animator->SetInteger("weapon", controller->CharacterAnimation);
    animator->SetTrigger("reload");
  }
}

void BotController::SetShooting(bool on) {
  if (BotWeapon* gun = myWeapon.Get()) gun->SetShooting(on);
}

// Chooses who moves the body: on, the agent drives position and rotation along its path; off, it
// is stopped but stays enabled, since FixedUpdate still moves the bot through it.
void BotController::SetNavSync(bool on) {
  platform::NavMeshAgent* agent = nav.Get();
  if (!agent) return;
  agent->SetEnabled(true);
  agent->SetNextPosition(GetTransform().Position());
  agent->updatePosition = on;
  agent->updateRotation = on;
  agent->isStopped = !on;
  if (on && anim) anim->SetBool("Walk", true);
}

void BotController::SelectNewTarget() {
  static const std::vector<platform::Ref<platform::Transform>> none;
  const std::vector<platform::Ref<platform::Transform>>& nodes = BotPanel::Instance ? BotPanel::Instance->Nodes : none;
  if (nodes.empty()) {
    // Nowhere to patrol: the bot stands until it sees someone.
    target = {};
    if (nav) nav->ResetPath();
    return;
  }
  target = nodes[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(nodes.size())))];
  if (platform::NavMeshAgent* agent = nav.Get(); agent && target) {
    agent->SetDestination(target->Position());
    agent->isStopped = false;
  }
}

// Each change first returns to a common base: no pending turn, turret base free to rotate, no
// movement, no fire, agent stopped. The case then adds what its state needs. Entering the current
// state again is allowed and restarts it, which is how a reached node leads to the next.
void BotController::SwitchState(BotState newState) {
  StopTask(lookAround_);
  lookAround_ = {};
  if (myAim) myAim->rotateBase = true;
  move_vector = glm::vec3(0.0f);
  SetShooting(false);
  SetNavSync(false);
  switch (newState) {
    case BotState::GO_TO_NODE:
      SetNavSync(true);
      SelectNewTarget();
      break;
    case BotState::FIND_LAST_TARGET:
      SetNavSync(true);
      if (nav) nav->SetDestination(lastTargetPosition);
      break;
    case BotState::LOOK_AROUND:
      lookAround_ = StartTask(StopRotating());
      if (anim) anim->SetBool("Walk", false);
      break;
    case BotState::DEAD:
      EnterDead();
      break;
    case BotState::PLAYER_ON_HEAD:
      if (myAim) myAim->rotateBase = false;
      break;
    case BotState::POINT_ON_TARGET:
    case BotState::PAUSED:
      break;
  }
  // Set only after the entry work, so anything called from the cases above still sees the old
  // state.
  state = newState;
}

// Must run after SwitchState's SetNavSync(false), which enables the agent; the other way round the
// dead bot would get its agent back. The bot leaves the registry at once, while its object stays
// for DeadSeconds.
void BotController::EnterDead() {
  if (DeadController* dead = deadController.Get())
    dead->StartDeadEffect(anim.Get(), PropManager::GetItemString(lastNameWeaponDamage, "AnimationDeath"));
  if (BotWeapon* gun = myWeapon.Get()) gun->SetEnabled(false);
  if (nav) nav->SetEnabled(false);
  if (platform::Rigidbody* body = myRigidbody.Get()) platform::Object::Destroy(body);
  myRigidbody = {};
  if (auto* targetable = GetComponent<TargetableObject>()) targetable->SetEnabled(false);
  PropManager::SetCollidersRecursively(&GetGameObject(), false);
  PropManager::SetLayerRecursively(&GetGameObject(), kIgnoreRaycastLayer);
  StartTask(DestroyLater());
  if (BotPanel::Instance) BotPanel::Instance->Forget(this);
}

platform::Task BotController::DestroyLater() {
  co_await QuelYielders::WaitForSeconds(DeadSeconds);
  platform::Object::Destroy(&GetGameObject());
}

platform::Task BotController::StopRotating() {
  co_await QuelYielders::WaitForSeconds(platform::Random::Global().Range(2.0f, 3.0f));
  // This task is the one lookAround_ names; without clearing the handle first, SwitchState would
  // stop the task it is being called from.
  lookAround_ = {};
  SwitchState(BotState::GO_TO_NODE);
}

void BotController::GetDamage(float damageAmount, const std::string& nameWeapon) {
  if (state == BotState::DEAD) return;
  // Hit by something it does not see: it stops and looks for it.
  if (state == BotState::GO_TO_NODE || state == BotState::FIND_LAST_TARGET) SwitchState(BotState::LOOK_AROUND);
  // Only the top is capped: at 45 of 50, an amount of -20 gives 50, while at 10 an amount of 30
  // leaves -20. Values at or below 0 count as dead.
  hp = std::min(hp - damageAmount, maxHP);
  // Stored before the switch to DEAD because EnterDead looks up the death animation by this name.
  lastNameWeaponDamage = nameWeapon;
  if (!damageEffects) damageEffects = GetComponent<DamageEffects::DamageEffectsController>();
  if (DamageEffects::DamageEffectsController* effects = damageEffects.Get()) effects->CheckEffects(damageAmount, 0, nameWeapon);
  if (hp > 0.0f) return;
  // The state is DEAD before the event goes out, so listeners see a dead bot, and a further hit
  // returns at the top rather than raising the event twice.
  SwitchState(BotState::DEAD);
  Events::BotDie(&VirtualPlayer_);
}

float BotController::ProjectedDistance() const {
  const platform::Transform* chosen = eyes ? eyes->currentTarget.Get() : nullptr;
  if (!chosen) return 100.0f;
  return Horizontal(GetTransform().Position(), chosen->Position());
}

bool BotController::OwnPlayerAlive() const { return GlobalVariables::myPlayer && !GlobalVariables::isDead; }

// Opens or holds fire by the angle between the arms and the line to the target. A target 12
// degrees off is refused by a gunner, whose limit is 10, but struck by a melee bot, whose limit is
// 90.
void BotController::AttackTarget() {
  const platform::Transform* chosen = eyes ? eyes->currentTarget.Get() : nullptr;
  if (!chosen) return;
  const glm::vec3 toTarget = chosen->Position() - GetTransform().Position();
  const glm::quat look = glm::length(toTarget) > 1e-6f ? platform::Quaternions::LookRotation(toTarget) : glm::quat(1, 0, 0, 0);
  const glm::quat arms = rotator_arms ? rotator_arms->Rotation() : GetTransform().Rotation();
  const float limit = botType == BotType::GUNNER ? GunnerFireAngle : MeleeFireAngle;
  SetShooting(platform::Quaternions::Angle(look, arms) < limit);
}

void BotController::Strafe() {
  const glm::vec3 at = GetTransform().Position();
  const glm::vec3 right = GetTransform().Right();
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  auto hits = [&](const glm::vec3& direction) {
    return platform::Physics::Raycast(at, glm::normalize(direction), nullptr, 2.0f, platform::Physics::kAllLayers);
  };
  const bool wallRight = hits(right);
  const bool wallLeft = hits(-right);
  // This 2 m ray runs down and outwards: it ends about 0.89 m to the side and 1.79 m below its
  // start, so a miss means a drop beside the bot.
  const bool floorRight = hits(right - 2.0f * up);
  const bool floorLeft = hits(-right - 2.0f * up);
  // On to one side while there is floor there and no wall; back at an edge or a wall.
  if (strafeDir > 0.0f && !(floorRight && !wallRight)) {
    strafeDir = -1.0f;
  } else if (strafeDir < 0.0f && !(floorLeft && !wallLeft)) {
    strafeDir = 1.0f;
  }
  move_vector = glm::vec3(strafeDir * strafeSpeed * 2.0f, 0.0f, 0.0f);
}

// The checks do not return, so several may fire in one frame and the last switch decides the
// state. move_vector is set at the end because SwitchState zeroes it.
void BotController::StepGoToNode() {
  if (alwaysSeePlayer && OwnPlayerAlive()) SwitchState(BotState::FIND_LAST_TARGET);
  if (target && glm::distance(GetTransform().Position(), target->Position()) < NodeReachedDistance)
    SwitchState(BotState::GO_TO_NODE);
  if (eyes && eyes->SelectTarget()) SwitchState(BotState::POINT_ON_TARGET);
  // Without a node to walk to the bot stands rather than drift.
  move_vector = target ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f);
}

void BotController::StepPointOnTarget() {
  const platform::Transform* chosen = eyes ? eyes->currentTarget.Get() : nullptr;
  if (chosen) lastTargetPosition = chosen->Position();
  if (chosen && ProjectedDistance() > shootDistance) {
    SetShooting(false);
    if (nav) nav->SetDestination(chosen->Position());
    SetNavSync(true);
    move_vector = glm::vec3(0.0f, 0.0f, 1.0f);
  } else if (chosen) {
    SetNavSync(false);
    move_vector = glm::vec3(0.0f);
    AttackTarget();
    if (botType == BotType::GUNNER) {
      if (anim) anim->SetBool("Walk", true);
      Strafe();
    }
  }
  // SelectTarget runs after the attack, so this frame aimed at the previous choice. When it finds
  // nothing it has also cleared currentTarget, ProjectedDistance gives 100, and the on-head check
  // cannot override the search.
  if (!eyes || !eyes->SelectTarget()) SwitchState(BotState::FIND_LAST_TARGET);
  if (ProjectedDistance() < PlayerOnHeadDistance) SwitchState(BotState::PLAYER_ON_HEAD);
}

void BotController::StepFindLastTarget() {
  if (alwaysSeePlayer && OwnPlayerAlive() && nav) nav->SetDestination(GlobalVariables::myPlayer->GetTransform().Position());
  if (eyes && eyes->SelectTarget()) SwitchState(BotState::POINT_ON_TARGET);
  if (nav && nav->RemainingDistance() < 1.0f && !alwaysSeePlayer) SwitchState(BotState::GO_TO_NODE);
  move_vector = glm::vec3(0.0f, 0.0f, 1.0f);
}

void BotController::StepLookAround() {
  GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), rotateSpeed * platform::Time::DeltaTime(), platform::Space::World);
  if (eyes && eyes->SelectTarget()) SwitchState(BotState::POINT_ON_TARGET);
  move_vector = glm::vec3(0.0f);
}

// Works with the target chosen before this state began, as no new one is selected here. If that
// target is destroyed, the distance reads 100 and the bot returns to patrol.
void BotController::StepPlayerOnHead() {
  AttackTarget();
  if (ProjectedDistance() > PlayerOnHeadDistance) SwitchState(BotState::GO_TO_NODE);
  move_vector = glm::vec3(0.0f);
}

void BotController::Update() {
  // Repeated each frame while the own player is dead in the arena, so a chase begun by a patrol
  // step ends at the next Update.
  if (ModeController::Mode() == GameMode::Arena && GlobalVariables::isDead && state != BotState::GO_TO_NODE &&
      state != BotState::DEAD) {
    SwitchState(BotState::GO_TO_NODE);
  }
  switch (state) {
    case BotState::GO_TO_NODE: StepGoToNode(); break;
    case BotState::POINT_ON_TARGET: StepPointOnTarget(); break;
    case BotState::FIND_LAST_TARGET: StepFindLastTarget(); break;
    case BotState::LOOK_AROUND: StepLookAround(); break;
    case BotState::PLAYER_ON_HEAD: StepPlayerOnHead(); break;
    case BotState::DEAD:
    case BotState::PAUSED: return;
  }
  // Done after the step, so the turret gets the target chosen in this same frame.
  if (myAim) myAim->target = eyes ? eyes->currentTarget : platform::Ref<platform::Transform>{};
  if (anim) {
    anim->SetFloat("moveX", move_vector.z);
    anim->SetFloat("moveY", move_vector.x);
  }
}

void BotController::FixedUpdate() {
  if (state == BotState::DEAD || state == BotState::PLAYER_ON_HEAD || hp <= 0.0f) return;
  platform::NavMeshAgent* agent = nav.Get();
  if (!agent || !agent->Enabled()) return;
  // The body's velocity of the input (scaled by the step, as the game's bots always were),
  // applied over one step and kept on the walkable surface.
  const float step = platform::Time::FixedDeltaTime();
  const glm::vec3 velocity(move_vector.x * walkSpeed * step, 0.0f, move_vector.z * walkSpeed * step);
  if (glm::length(velocity) > 0.0f) agent->Move(velocity * step);
}
