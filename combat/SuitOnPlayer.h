#pragma once
// The armor of an avatar wearing a full-body suit: no armor model is drawn (a suit has no
// mounts), yet the set in play is remembered and its stats applied as for any armor.
#include "combat/ArmorOnPlayer.h"

class SuitOnPlayer : public ArmorOnPlayer {
 public:
  void PrepareArmorTransforms() override {}
  void ClearArmor() override {}
  void ChangeBodyArmorPosition(bool) override {}
  void ChangeArmorLayer(int) override {}
  void WearArmor(const ArmorSet& setTo) override { CurSet = setTo; }
};
