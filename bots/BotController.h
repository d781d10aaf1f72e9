#pragma once
// A bot of the match; all bots of a scene are found by type. Least form until the bots are
// built: its record, health, the damage intake the damage road calls, and the flag that
// makes it always see the player.
#include <string>

#include "bots/BotState.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"

class BotController : public platform::Component {
 public:
  BotState state{};
  VirtualPlayer VirtualPlayer_;  // the bot's match record, with its team
  std::string botKey;            // its game-data record
  float hp = 100.0f;
  float maxHP = 100.0f;
  float speed = 3.5f;  // walking speed
  bool alwaysSeePlayer = false;
  std::string lastWeapon;

  // Health drops by the damage (a heal stops at the maximum); at 0 the bot is dead and
  // Events.BotDie is raised. A dead bot takes nothing. A hit from a weapon that poisons or
  // burns starts that effect on the bot's effects component.
  void GetDamage(float damage, const std::string& weapon);
};
