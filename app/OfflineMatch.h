#pragma once
// The main job's offline match (--match arena, --match bots): from the settled garage the
// player starts the mode as the battle entry does, plays it with the movement keys and the
// mouse (turning to the nearest bot in sight, walking up to it; the weapon's auto-fire
// shoots), and when the arena's revive offer comes up after a death declines it with the
// offer's close button. The finish screen is closed as after any match (MatchFinish). Bots and
// the own avatar get markers for the pictures. The report: the waves reached, kills, deaths,
// bots met and the result.
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "app/BattleEntryRoad.h"
#include "app/MatchFinish.h"
#include "app/MatchWalker.h"
#include "app/RoadSteps.h"
#include "rooms/GameMode.h"

class OfflineMatch {
 public:
  enum class State { InGarage, Entering, Loading, Playing, Finishing, Done, NoMatch };

  // Game seconds the road plays before it ends a match that is still running.
  static constexpr double kPlayCap = 240.0;
  // Closer than this to the nearest bot the player stops walking, metres.
  static constexpr float kStopDistance = 6.0f;
  static constexpr const char* ReviveCloseButton = "Close";

  // The modes this road plays (the others are online matches).
  static bool Plays(GameMode mode) { return mode == GameMode::Arena || mode == GameMode::Bot_Death_Match; }

  explicit OfflineMatch(GameMode mode) : mode_(mode) {}
  OfflineMatch(const OfflineMatch&) = delete;

  // Once a frame after the garage was first reached.
  void Frame(bool garageSettled);
  bool Over() const { return state_ == State::Done || state_ == State::NoMatch; }
  State CurrentState() const { return state_; }
  void Print(std::ostream& out) const;
  // The report's summary line.
  std::string Summary() const;

 private:
  void Play();
  void MarkCharacters();
  void Walk();
  void DeclineRevive();
  void NoteMatch();

  GameMode mode_;
  State state_ = State::InGarage;
  std::optional<BattleEntryRoad> entry_;
  MatchFinish finish_;
  std::string map_;
  std::string why_;
  double startedAt_ = 0.0;
  int waves_ = 0;
  int kills_ = 0;
  int deaths_ = 0;
  bool wasDead_ = false;
  RoadSteps::ForwardKey forward_;
  std::set<std::string> botsMet_;
  size_t mostBots_ = 0;
};
