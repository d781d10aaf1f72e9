#pragma once
// Each change of the clip in hand gives back one bullet with a chance of V % while the clip is not
// full; the bullet goes straight into the ammunition record, raising no further change.
#include <string>

#include "combat/perks/GunPerkWithFx.h"

class SaveBullet : public GunPerkWithFx {
 public:
  Type type() const override { return Type::SaveBullet; }
  void OnArmed() override;
  void OnDisarmed() override;

  void OnAmmoChangedFor(const std::string& weaponName);
};
