#pragma once
// The main job's story level (--match story): from the settled garage the player opens the
// quick-battle panel, its missions button and the mission menu's start button, watches the
// intro, then plays with the movement keys and the mouse: it turns and looks up at the
// nearest drone (the weapon's auto-fire shoots), walks on to the next mission's zone once the
// running mission is over, and after the last one into the boss zone, where it shoots the
// boss. On the story finish screen it reads the result and presses the way back to the
// garage. Drones and the boss get markers for the pictures. The report: the missions with
// their outcome, the hostages saved and lost, the cards, kills, the clock and the result.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/RoadSteps.h"
#include "rooms/GameMode.h"

class StoryRoad {
 public:
  enum class State { InGarage, Entering, Loading, Playing, Finishing, Done, NoMatch };

  // Game seconds the road plays before it ends a level that is still running.
  static constexpr double kPlayCap = 420.0;

  static bool Plays(GameMode mode) { return mode == GameMode::Hamster_Invasion; }

  StoryRoad() = default;
  StoryRoad(const StoryRoad&) = delete;

  // Once a frame after the garage was first reached.
  void Frame(bool garageSettled);
  bool Over() const { return state_ == State::Done || state_ == State::NoMatch; }
  State CurrentState() const { return state_; }
  void Print(std::ostream& out) const;
  std::string Summary() const;

 private:
  void Enter();
  void Play();
  void MarkActors();
  void NoteLevel();
  // Turns the view toward `target` (yaw and pitch) and walks while farther than `stop`.
  void Head(const glm::vec3& target, float stop);
  void ReadFinish();

  State state_ = State::InGarage;
  int step_ = 0;
  int framesOnStep_ = 0;
  double startedAt_ = 0.0;
  std::string why_;
  RoadSteps::ForwardKey forward_;
  std::vector<std::string> missions_;  // each mission's outcome as it ends
  int saved_ = 0, lost_ = 0, cards_ = 0, kills_ = 0, dronesMet_ = 0;
  bool bossFight_ = false;
  float bossHp_ = 0.0f;
  std::string result_, time_;
  double finishSeenAt_ = -1.0;
};
