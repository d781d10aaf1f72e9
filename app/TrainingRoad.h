#pragma once
// The main job's training (--training): a new player accepts the training question (the
// scripted player answers yes), then plays the training level as a person would: presses
// the wake button, follows the guide arrows with the movement keys and the mouse (the cat's
// food, the bottle, the fridge; after the black hole and the name entry the sergeant, the
// ammunition, the fairy and the gate), turns onto every standing target under an arrow and
// lets the weapon's auto-fire shoot it, and walks on through the gate past the statue to the
// exit, which starts the first offline match. The report: the stages passed (the training's
// steps), the targets destroyed and where the first match started.
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/RoadSteps.h"
#include "platform/log/LogOnChange.h"

class TrainingRoad {
 public:
  enum class State { Starting, Training, FirstMatch, Done };

  // Game seconds the road gives the training before it ends the run.
  static constexpr double kRunCap = 400.0;

  TrainingRoad() = default;
  TrainingRoad(const TrainingRoad&) = delete;

  void Frame();
  bool Over() const { return state_ == State::Done; }
  void Print(std::ostream& out) const;
  std::string Summary() const;

 private:
  void Play();
  bool PressWake();
  void NoteStep();
  // Turns toward `goal` and walks to it once roughly facing it; stops within `reach`.
  void WalkTo(const glm::vec3& goal, float reach);
  // Turns onto `point`; true once the view is on it.
  bool AimAt(const glm::vec3& point);

  State state_ = State::Starting;
  RoadSteps::ForwardKey forward_;
  bool ammoTaken_ = false;
  std::vector<std::string> stages_;
  int targets_ = 0;
  std::string firstMatch_;
  std::string why_;  // why there was no training
  // Where it heads, said when that changes.
  platform::LogOnChange goalLog_;
};
