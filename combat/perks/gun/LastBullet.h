#pragma once
// The last bullet of a clip hits V % harder; the glow shows while exactly one bullet is left.
#include <string>

#include "combat/perks/GunPerkWithFx.h"

class LastBullet : public GunPerkWithFx {
 public:
  Type type() const override { return Type::LastBullet; }
  void OnArmed() override;
  void OnDisarmed() override;
  bool Active() const { return _active; }
  void OnAmmoChangedFor(const std::string& weaponName);

 private:

  bool _active = false;
};
