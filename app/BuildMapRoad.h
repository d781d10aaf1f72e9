#pragma once
// The main job's builder road: from the settled garage the player opens the craft face and the
// builder, drags its owned blocks and then the respawn, bonus and capture points out of the
// palette onto the map with the mouse until the map is finished by its point limits, walks it
// once on foot (the builder's test button, the arrow key, the quit button), names it and saves it to the game server, reading the screen as a person would. With `leave` it then
// goes back to the garage (the deathmatch road plays on that map next).
#include <string>
#include <vector>

#include <glm/vec3.hpp>

class BuildMapRoad {
 public:
  enum class State { InGarage, OpeningBuilder, Placing, Walking, Naming, Saving, Leaving, Done, Failed };

  BuildMapRoad(std::string mapName, bool leave) : mapName_(std::move(mapName)), leave_(leave) {}

  void Frame(bool garageSettled);
  bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed; }
  // The road's end line for the run's report.
  std::string Report() const;
  // Whether the player already has a finished map of its own.
  static bool HasFinishedMap();

 private:
  struct Placement {
    std::string tab;   // toolbar tab
    std::string slot;  // palette slot (its key)
    glm::vec3 at;
  };
  void Plan();
  void Fail(const std::string& why);
  // One step of the drag of the current placement; true when it is done.
  bool DragStep();
  void SetState(State state);
  // One step of the test walk; true when the walk is over and the builder is back.
  bool WalkStep();

  std::string mapName_;
  bool leave_;
  State state_ = State::InGarage;
  std::vector<Placement> plan_;
  size_t next_ = 0;
  int step_ = 0;
  int waitFrames_ = 0;
  bool builderPressed_ = false;
  int framesInState_ = 0;
  int blocksPlaced_ = 0;
  int pointsPlaced_ = 0;
  glm::vec3 walkStart_{0.0f};
  float walked_ = 0.0f;
  std::string savedText_;
  std::string failure_;
};
