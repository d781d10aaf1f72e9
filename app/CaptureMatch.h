#pragma once
// What the match player does differently in a capture-point match: it walks to the point and
// stays in its circle (fighting whoever it sees there), and the run lasts until the match
// itself is over, since holding the point takes longer than a meeting of the players.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "rooms/GameMode.h"

class PlayerManager_2;

class CaptureMatch {
 public:
  CaptureMatch() = delete;

  // Within this distance of the point's middle the player stops walking, metres.
  static constexpr float StandRadius = 2.0f;

  // Where `mine` should walk: the capture point while it stands farther than StandRadius
  // from it in a capture-point match; nothing otherwise.
  static std::optional<glm::vec3> Goal(const PlayerManager_2& mine);
  // The scripted players stand for players who have unlocked the mode: their level for
  // matchmaking is at least the mode's configured minimum.
  static void UnlockMode(GameMode mode);
  // Notes the point's state once a frame during the match, for the run's summary.
  static void Watch();
  // "capture point: ..." with the last state seen; empty when no capture match was seen.
  static std::string Report();
  // A run starts from a clean program: forgets the last match seen.
  static void ResetForTests();
  // The run ends with the match, not once the players have met.
  static bool PlaysToTheEnd(GameMode mode) { return mode == GameMode::Capture_Point; }
};
