#pragma once
// After a finished reload: V % more attack for T seconds, glowing meanwhile.
#include "combat/perks/GunPerkWithFx.h"

class RiseReload : public GunPerkWithFx {
 public:
  Type type() const override { return Type::RiseReload; }
  void AfterReload() override;
};
