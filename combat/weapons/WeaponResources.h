#pragma once
// The built-in weapon resources: one model per weapon of the catalogs ("weapon_prefabs/" and
// "weapon_prefabs_royale/" + the key), with its barrel, flash, gun clips and settings by gun
// type, and the pooled effects the weapons and the damage road use (tracer, decals,
// particles). Registered once the game data is loaded; registering again replaces them.
class WeaponResources {
 public:
  static constexpr const char* TracerPath = "Whizzbangs/Trail_Bullet";
  // The effects a battle scene's pool hands out, the tracer included.
  static constexpr const char* PooledEffects[] = {TracerPath, "bloody_1", "Particles/Hit", "Bullet_Hole",
                                                  "ShootParticlesSandSmall", "Explosions/Explosion_Build_Element"};
  // Lengths of the gun clips of every built-in model, in seconds.
  static constexpr float ReloadClipLength = 1.0f;
  static constexpr float ShootClipLength = 0.1f;
  static constexpr float BeamSpinClipLength = 0.3f;  // a beam's "shoot_start" and "shoot_stop"
  static constexpr float MeleeTimeToDamage = 0.25f;  // the swing before the strike lands

  static void RegisterAll();
};
