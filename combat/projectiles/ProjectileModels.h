#pragma once
// The built-in projectile models: one for each projectile the shipped weapons release (the
// item field "Whizzbang", "Whizzbangs/Grenade_1" when a thrown or launched weapon names
// none) and the story level's rolling charge and para-hamster. Each is a body with its
// collider (and sweep), the trigger zone its kind reads, and the component of its kind. They
// are registered as projectiles, so another client's twin makes a copy only from these names.
class ProjectileModels {
 public:
  static constexpr const char* GrenadePath = "Whizzbangs/Grenade_1";
  static constexpr const char* EvilGrenadePath = "Whizzbangs/Grenade_Evil";
  static constexpr const char* ZoneGrenadePath = "Whizzbangs/Grenade_Zone";
  static constexpr const char* VelcroGrenadePath = "Whizzbangs/Grenade_Velcro";
  static constexpr const char* MinePath = "Whizzbangs/Mine_1";
  static constexpr const char* SpherePath = "Whizzbangs/Sphere_1";
  static constexpr const char* HealSpherePath = "Whizzbangs/Sphere_Heal";
  static constexpr const char* CannonballPath = "Whizzbangs/Cannonball_1";
  // The cannonball's burst arrows: plain objects, not projectiles of their own.
  static constexpr const char* FlackArrowPath = "Whizzbangs/FlackArrow_1";
  static constexpr const char* RocketPath = "Whizzbangs/Rocket_1";
  static constexpr const char* ArrowPath = "Whizzbangs/Arrow_1";
  static constexpr const char* LeechPath = "Whizzbangs/Leech_1";
  static constexpr const char* ImpulsePath = "Whizzbangs/Impulse_1";
  static constexpr const char* RollingChargePath = "Whizzbangs/Hamster_1";

  static constexpr float BodyRadius = 0.08f;
  static constexpr float ZoneRadius = 3.0f;
  static constexpr float MineTriggerRadius = 2.0f;
  static constexpr int FlackArrowsPerBurst = 8;
  static constexpr int FlackArrowBounces = 2;

  static void RegisterAll();
};
