#pragma once
// Shared pieces of the projectile tests: the grenade items (life, zone period), test models of
// each projectile kind registered as projectiles, and a helper that throws one.
#include <string>

#include "CombatTestSupport.h"
#include "combat/damage/CheckCollidersObjects.h"
#include "combat/projectiles/DontGoThroughThings.h"
#include "combat/projectiles/EvilGrenade.h"
#include "combat/projectiles/ExplosionGrenade.h"
#include "combat/projectiles/Grenade.h"
#include "combat/projectiles/Impulse.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "combat/projectiles/ProjectileResources.h"
#include "combat/projectiles/Whizzbang.h"
#include "platform/physics/SphereCollider.h"
#include "server/userdata/catalog/GameData.h"

namespace combat_test {

// A hand grenade that lives 2 s, a zone grenade hurting every 0.5 s, an impulse gun.
inline const std::string kProjectileItems = std::string(kWeapons) + R"(@Grenades Weapon_260
ItemID=260
Damage=100
LifeTime=2
RapidDamage=0.5
@Grenades Weapon_261
ItemID=261
Damage=5
LifeTime=20
RapidDamage=0.5
@PlayerGuns Weapon_9
type=Impulse
Slot=4
Damage=40
LifeTime=5
)";

inline constexpr const char* kGrenadeModel = "Whizzbangs/Grenade_Test";
inline constexpr const char* kEvilModel = "Whizzbangs/Evil_Test";
inline constexpr const char* kZoneModel = "Whizzbangs/Zone_Test";
inline constexpr const char* kImpulseModel = "Whizzbangs/Impulse_Test";

// A small ball with a body, the sweep and the projectile component T.
template <class T>
void BuildBall(platform::GameObject& root) {
  root.AddComponent<platform::SphereCollider>(0.05f);
  root.AddComponent<platform::Rigidbody>();
  root.AddComponent<DontGoThroughThings>();
  root.AddComponent<T>();
}

// A zone grenade with one trigger zone of radius 2 on its own small body (a solid bead, on a
// layer that passes through the grenade and the floor, and the trigger under it).
inline constexpr int kZoneLayer = 20;
// A trigger of radius 2 under root on its own small kinematic body, on the zone layer; the
// checker that lists what is inside.
inline CheckCollidersObjects* AddTriggerZone(platform::GameObject& root) {
  platform::GameObject* zone = platform::GameObject::Create("Zone");
  zone->GetTransform().SetParent(&root.GetTransform(), false);
  zone->SetLayer(kZoneLayer);
  zone->AddComponent<platform::SphereCollider>(0.02f);
  auto* body = zone->AddComponent<platform::Rigidbody>();
  body->SetIsKinematic(true);
  platform::GameObject* area = platform::GameObject::Create("Area");
  area->GetTransform().SetParent(&zone->GetTransform(), false);
  area->SetLayer(kZoneLayer);
  area->AddComponent<platform::SphereCollider>(2.0f)->SetIsTrigger(true);
  auto* checker = zone->AddComponent<CheckCollidersObjects>();
  checker->MyRigidbody = body;
  return checker;
}

inline void BuildZone(platform::GameObject& root) {
  root.AddComponent<platform::SphereCollider>(0.05f);
  root.AddComponent<platform::Rigidbody>();
  root.AddComponent<DontGoThroughThings>();
  CheckCollidersObjects* checker = AddTriggerZone(root);
  auto* grenade = root.AddComponent<ExplosionGrenade>();
  grenade->_colliderCheckers.emplace_back(checker);
}

inline void RegisterProjectileModels() {
  platform::Physics::IgnoreLayerCollision(kZoneLayer, 0);
  platform::Physics::IgnoreLayerCollision(kZoneLayer, kZoneLayer);
  ProjectileResources::RegisterAll();
  Whizzbang::RegisterTemplate(kGrenadeModel, BuildBall<Grenade>);
  Whizzbang::RegisterTemplate(kEvilModel, BuildBall<EvilGrenade>);
  Whizzbang::RegisterTemplate(kImpulseModel, BuildBall<Impulse>);
  Whizzbang::RegisterTemplate(kZoneModel, BuildZone);
}

inline void LoadProjectileItems() {
  platform::ResetSharedGameData();
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kProjectileItems)));
  Data::GameData::Init();
}

// Launched as a weapon launches: spawn, velocity, weapon.
template <class T = Whizzbang>
T* Throw(const char* model, const glm::vec3& from, const glm::vec3& velocity, const std::string& weapon,
         float damage) {
  Whizzbang* whizzbang = Whizzbang::SpawnWhizzbangOrigin(model, from, glm::quat(1, 0, 0, 0));
  if (!whizzbang) return nullptr;
  whizzbang->Rigidbody()->SetVelocity(velocity);
  whizzbang->SetWeapon(weapon, damage, whizzbang->LayerzToHit);
  return dynamic_cast<T*>(whizzbang);
}

}  // namespace combat_test
