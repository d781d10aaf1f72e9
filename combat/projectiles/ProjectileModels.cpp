/*
 * Builds the game object of each projectile model and ties the builders to their resource paths. A
 * builder gets a root object, gives it a collider, a rigid body and the sweep, adds the component
 * that decides what a contact does, and links in the children that component reads. Whizzbang
 * later looks up the collider, body, sweep and activation on the root, so those parts belong
 * there, while zones, lights and wheels go on child objects. RegisterAll is the entry point: it
 * hands the projectile builders to Whizzbang, which also records their paths, and the burst
 * arrow's to Resources alone.
 */
#include "combat/projectiles/ProjectileModels.h"

#include "combat/projectiles/GrenadeActivation.h"

#include "combat/CannonGrenade.h"
#include "combat/damage/CheckCollidersObjects.h"
#include "combat/projectiles/Arrow.h"
#include "combat/projectiles/DamageTimer.h"
#include "combat/projectiles/DontGoThroughThings.h"
#include "combat/projectiles/EvilGrenade.h"
#include "combat/projectiles/ExplosionGrenade.h"
#include "combat/projectiles/FlackArrow.h"
#include "combat/projectiles/Grenade.h"
#include "combat/projectiles/GrenadeActivation.h"
#include "combat/projectiles/HamsterController.h"
#include "combat/projectiles/Impulse.h"
#include "combat/projectiles/Leech.h"
#include "combat/projectiles/MineGrenade.h"
#include "combat/projectiles/ParaHamster.h"
#include "combat/projectiles/SphereGrenade.h"
#include "combat/projectiles/VelcroGrenade.h"
#include "combat/projectiles/WhizzbangDamageGetter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/resource/Resources.h"

namespace {

platform::GameObject& AddChild(platform::GameObject& parent, const char* name) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return *child;
}

// The flying part every model shares: a small solid ball with a body and the sweep.
platform::Rigidbody& AddBody(platform::GameObject& root) {
  // This is the collider that Whizzbang::Collider() finds and Init switches on for the owner and
  // off for a copy.
  root.AddComponent<platform::SphereCollider>(ProjectileModels::BodyRadius);
  auto* body = root.AddComponent<platform::Rigidbody>();
  root.AddComponent<DontGoThroughThings>();
  return *body;
}

// A trigger zone that keeps the receivers inside. It rides on the projectile's own body
// (no body of its own, so nothing pushes the projectile) and sits on the layer that rays
// and aim never see.
CheckCollidersObjects& AddZone(platform::GameObject& root, float radius) {
  // The zone is a child so that its trigger is not mistaken for the projectile's own collider:
  // switching that one off in Init leaves the zone as it is.
  platform::GameObject& zone = AddChild(root, "Zone");
  zone.SetLayer(platform::Physics::kIgnoreRaycastLayer);
  zone.AddComponent<platform::SphereCollider>(radius)->SetIsTrigger(true);
  return *zone.AddComponent<CheckCollidersObjects>();
}

// For kinds that need no extra parts or settings. T goes on after the collider, body and sweep it
// looks up.
template <class T>
void BuildPlain(platform::GameObject& root) {
  AddBody(root);
  root.AddComponent<T>();
}

void BuildRocket(platform::GameObject& root) {
  AddBody(root).SetUseGravity(false);  // a rocket flies straight at what it was aimed at
  root.AddComponent<Grenade>();
}

void BuildZoneGrenade(platform::GameObject& root) {
  AddBody(root);
  CheckCollidersObjects& zone = AddZone(root, ProjectileModels::ZoneRadius);
  // The grenade keeps a pointer to a component on its own child, so the zone has to stay part of
  // this model for as long as the grenade reads it.
  root.AddComponent<ExplosionGrenade>()->_colliderCheckers.emplace_back(&zone);
}

void BuildMine(platform::GameObject& root) {
  AddBody(root);
  root.AddComponent<WhizzbangDamageGetter>();  // another grenade's blast sets it off
  CheckCollidersObjects& zone = AddZone(root, ProjectileModels::MineTriggerRadius);
  root.AddComponent<MineGrenade>()->ColliderChecker = &zone;
  // Its light comes on once it lies armed.
  platform::GameObject& light = AddChild(root, "ArmedLight");
  light.SetActive(false);
  // The activation sits on the root because Whizzbang looks for it there, and only once per
  // projectile; OnCrushActivation then reaches it through that lookup.
  root.AddComponent<GrenadeActivation>()->_activationObjects.emplace_back(&light);
}

// Both spheres share one model; the flag picks healing or damaging passes, and also whether the
// sphere sticks to walls.
void BuildSphere(platform::GameObject& root, bool heal) {
  AddBody(root);
  root.AddComponent<SphereGrenade>()->isHealth = heal;
}

void BuildFlackArrow(platform::GameObject& root) {
  // The arrows of a burst start at one point: their sweeps pass through one another.
  root.SetLayer(platform::Physics::kIgnoreRaycastLayer);
  // Does not use AddBody: the ball is smaller (0.02 against BodyRadius 0.08), and the sweep's mask
  // has to be set.
  root.AddComponent<platform::SphereCollider>(0.02f);
  root.AddComponent<platform::Rigidbody>()->SetUseGravity(false);
  // Every layer bit is set except the arrows' own. For a layer number of 2 the mask would be
  // 0xFFFFFFFB. The layer set on the root and the one cleared here must stay the same.
  root.AddComponent<DontGoThroughThings>()->layerMask = ~(1u << platform::Physics::kIgnoreRaycastLayer);
  auto* arrow = root.AddComponent<FlackArrow>();
  arrow->numbounce = ProjectileModels::FlackArrowBounces;
  arrow->arrow = &AddChild(root, "Arrow");
}

void BuildCannonball(platform::GameObject& root) {
  AddBody(root);
  auto* cannon = root.AddComponent<CannonGrenade>();
  // The burst arrow is named by path, so that path has to be registered as well before a
  // cannonball bursts.
  cannon->bullet = ProjectileModels::FlackArrowPath;
  cannon->numArrows = ProjectileModels::FlackArrowsPerBurst;
}

void BuildLeech(platform::GameObject& root) {
  AddBody(root);
  root.AddComponent<DamageTimer>();
  root.AddComponent<Leech>();
}

void BuildRollingCharge(platform::GameObject& root) {
  AddBody(root);
  // The wheel collider sits on a child, so Whizzbang::Collider() still finds the root's ball. Both
  // use BodyRadius.
  auto* wheel = AddChild(root, "Wheel").AddComponent<platform::WheelCollider>(ProjectileModels::BodyRadius);
  root.AddComponent<HamsterController>()->_wheelCollider = wheel;
}

}  // namespace

void ProjectileModels::RegisterAll() {
  Whizzbang::RegisterTemplate(GrenadePath, BuildPlain<Grenade>);
  Whizzbang::RegisterTemplate(EvilGrenadePath, BuildPlain<EvilGrenade>);
  Whizzbang::RegisterTemplate(ZoneGrenadePath, BuildZoneGrenade);
  Whizzbang::RegisterTemplate(VelcroGrenadePath, BuildPlain<VelcroGrenade>);
  Whizzbang::RegisterTemplate(MinePath, BuildMine);
  // BuildSphere takes a second argument that a builder does not have, so each lambda fixes it.
  Whizzbang::RegisterTemplate(SpherePath, [](platform::GameObject& root) { BuildSphere(root, false); });
  Whizzbang::RegisterTemplate(HealSpherePath, [](platform::GameObject& root) { BuildSphere(root, true); });
  Whizzbang::RegisterTemplate(CannonballPath, BuildCannonball);
  // Registered with Resources directly, so the path stays out of Whizzbang's set and
  // SpawnWhizzbangCopy refuses it.
  platform::Resources::RegisterTemplate(FlackArrowPath, BuildFlackArrow);
  Whizzbang::RegisterTemplate(RocketPath, BuildRocket);
  Whizzbang::RegisterTemplate(ArrowPath, BuildPlain<Arrow>);
  Whizzbang::RegisterTemplate(LeechPath, BuildLeech);
  Whizzbang::RegisterTemplate(ImpulsePath, BuildPlain<Impulse>);
  Whizzbang::RegisterTemplate(RollingChargePath, BuildRollingCharge);
  Whizzbang::RegisterTemplate(StoryMode::ParaHamster::Path, StoryMode::ParaHamster::Build);
}
