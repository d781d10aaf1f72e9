#include "combat/projectiles/ParaHamster.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bots/story/StoryActors.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"
#include "rooms/PlayerSpeedController.h"
#include "rooms/SpecialDamageGetter.h"

namespace StoryMode {

namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kTriggerRadius = 0.6f;
// The parachute's air brake: the climb stays low, the fall is slow and the glide steady.
constexpr float kDrag = 4.0f;

float SpeedCoefficient() {
  const float coefficient = PropManager::GetValue<float>(PlayerSpeedController::SpeedCoeffKey);
  return coefficient > 0.0f && std::isfinite(coefficient) ? coefficient : 1.0f;
}

}  // namespace

void ParaHamster::Build(platform::GameObject& root) {
  root.AddComponent<platform::SphereCollider>(kBodyRadius);
  root.AddComponent<platform::Rigidbody>()->SetDrag(kDrag);
  root.AddComponent<SpecialDamageGetter>();
  // The trigger rides on the body; rays and aim never see it.
  platform::GameObject* zone = platform::GameObject::Create("Trigger");
  zone->GetTransform().SetParent(&root.GetTransform(), false);
  zone->SetLayer(platform::Physics::kIgnoreRaycastLayer);
  zone->AddComponent<platform::SphereCollider>(kTriggerRadius)->SetIsTrigger(true);
  root.AddComponent<ParaHamster>();
}

void ParaHamster::Awake() {
  _damageGetter = GetComponent<SpecialDamageGetter>();
  if (SpecialDamageGetter* receiver = _damageGetter.Get()) {
    receiver->onHitted.Reset();
    receiver->onHitted += {this, static_cast<void (ParaHamster::*)(float, const glm::vec3&)>(&ParaHamster::Hitted)};
  }
  EvilGrenade::Awake();
}

void ParaHamster::InitOrigin() {
  EvilGrenade::InitOrigin();
  const float k = SpeedCoefficient();
  speed = DefaultSpeed * k;
  speedUp = DefaultSpeedUp * k;
  slowDown = DefaultSlowDown * k;
  _target = GlobalVariables::myPlayer;
  _isImmortal = true;
  _isParashuteActive = false;
  StopTask(_immortality);
  _immortality = StartTask(Immortality());
}

platform::Task ParaHamster::Immortality() {
  co_await platform::WaitForSeconds(ImmortalSeconds);
  _isImmortal = false;
  // What entered while it could not go off is still inside: it goes off now rather than
  // resting against it until its life runs out.
  for (platform::Collider* inside : platform::Physics::OverlapSphere(GetTransform().Position(), kTriggerRadius)) {
    if (_isAlreadyDestroyed) break;
    if (SetsOff(*inside)) Blast();
  }
}

void ParaHamster::FixedUpdate() {
  if (_isAlreadyDestroyed) return;
  platform::Rigidbody* body = Rigidbody();
  if (!body) return;
  const float step = platform::Time::FixedDeltaTime();
  if (speedUp > 0.0f) {
    body->AddForce(glm::vec3(0.0f, speedUp, 0.0f));
    speedUp -= slowDown * step;
  } else if (!_isParashuteActive) {
    _isParashuteActive = true;
  }
  platform::GameObject* target = _target.Get();
  if (!target) return;
  platform::Transform& transform = GetTransform();
  glm::vec3 toward = target->GetTransform().Position() - transform.Position();
  toward.y = 0.0f;
  if (glm::length(toward) < 1e-4f) return;
  toward = glm::normalize(toward);
  body->MoveRotation(glm::slerp(transform.Rotation(), platform::Quaternions::LookRotation(toward),
                                std::min(1.0f, _speedRotate * step)));
  body->AddForce(toward * (speed * step));
}

bool ParaHamster::SetsOff(const platform::Collider& other) {
  // Its own body, another trigger volume (a zone, another bomb's trigger), another bomb, the
  // boss and the drones never set it off.
  if (other.IsTrigger() || other.AttachedRigidbody() == Rigidbody()) return false;
  return !other.GetComponentInParent<ParaHamster>(true) && !other.GetComponentInParent<Boss>(true) &&
         !other.GetComponentInParent<Drone>(true);
}

void ParaHamster::OnTriggerEnter(platform::Collider& other) {
  if (SetsOff(other)) Blast();
}

void ParaHamster::Hitted(float /*damage*/, const glm::vec3& /*where*/) { Blast(); }

void ParaHamster::Blast() {
  if (_isImmortal || _isAlreadyDestroyed) return;
  // The grenade's end shows the explosion and deals the own-player blast, once.
  Death();
}

}  // namespace StoryMode
