#pragma once
// What the perks read and change of the own player: the avatar and the weapon in its hand,
// health with the HP bar, whether a record is the own player's, whether any armor is worn.
#include <string>

#include "platform/realtime/RealtimePlayer.h"

class PlayerManager_2;
class Weapon;

class OwnPlayer {
 public:
  OwnPlayer() = delete;

  static PlayerManager_2* Avatar();
  // The own avatar's current weapon, or null.
  static Weapon* WeaponInHand();
  // The local room player (the attacker of the perks' own hits); none outside a room.
  static platform::PlayerPtr RoomPlayer();
  // A record Id (the actor number in decimal) is the own player's.
  static bool IsOwnActor(const std::string& id);
  // Health raised by the amount, at most to the maximum, and the HP bar refreshed; false
  // (nothing done) at full health.
  static bool Heal(float amount);
  static void RefreshHpBar();
  // No armor piece in any slot of the current set.
  static bool NoArmorWorn();
};
