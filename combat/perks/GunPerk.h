#pragma once
// The perk of a gun: the hooks the weapon logic calls while the own avatar holds the weapon
// (a shot about to damage a receiver, a hit on something else, a finished reload) and the
// own player's kills with a weapon of the same perk kind. Every hook is empty here: a weapon
// whose record names no gun perk keeps a plain one of its own.
#include <memory>
#include <string>

#include "combat/Perk.h"
#include "platform/physics/RaycastHit.h"

class DamageGetter;
class VirtualPlayer;

class GunPerk : public Perk {
 public:
  // Shots leave the clip unchanged while set; reloads still fill it.
  bool infiniteBullets = false;

  std::string iconPath() const override { return "PerkIcons/icon_effects_weapon_"; }
  void OnArmed() override;
  void OnDisarmed() override;

  virtual void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter);
  virtual void OnHitObstacle(const platform::RaycastHit& hit);
  virtual void AfterReload() {}
  virtual void OnKill() {}

  // The kill filter: the own player's kill with a weapon of this perk kind.
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weaponName);

  // The shared perk a weapon's record names ("Perk"), or a new plain one.
  static std::shared_ptr<GunPerk> GetByGunName(const std::string& weaponName);
};
