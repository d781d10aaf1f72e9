#pragma once
// On the own player's kill: every enemy's name tag shows for T seconds, glowing meanwhile.
#include "combat/perks/GunPerkWithFx.h"

class Hunter : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Hunter; }
  void OnKill() override;
  void OnDisarmed() override;
};
