#pragma once
// A grenade of computer-controlled enemies: its blast hurts only the local player, directly,
// and only while a match is running. Bots and other players are not touched.
#include "combat/projectiles/Grenade.h"

class EvilGrenade : public Grenade {
 public:
  void DoDamage() override;
};
