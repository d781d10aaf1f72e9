#pragma once
// A run's frame costs scene by scene, so that the battle's frames read apart from start-up and
// the garage. A frame belongs to the scene that was active when it began (a scene's load is
// the frame of the scene that asked for it). Costs are main-thread CPU: the game's own frame
// and the scripted player's work (reading the screen and answering it, the roads).
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct SceneFrameCost {
  std::string scene;
  long long frames = 0;
  double gameCpuSeconds = 0;
  double playerCpuSeconds = 0;
  long long heaviestFrame = -1;  // the run's frame number
  double heaviestCpuSeconds = 0;  // the game's and the player's part of that frame

  double CpuSecondsPerFrame() const { return frames > 0 ? (gameCpuSeconds + playerCpuSeconds) / static_cast<double>(frames) : 0; }
};

class SceneFrames {
 public:
  void Add(std::string_view scene, long long frame, double gameCpuSeconds, double playerCpuSeconds);
  // In the order the scenes were first stepped; a scene stepped again later adds to its entry.
  const std::vector<SceneFrameCost>& Scenes() const { return scenes_; }
  const SceneFrameCost* Find(std::string_view scene) const;
  // One line a scene: "client: scene <name>: <frames> frames, main-thread CPU <us> us a frame
  // (game <us>, scripted player <us>), heaviest frame <n> (<ms> ms)".
  void Print(std::ostream& out) const;

 private:
  std::vector<SceneFrameCost> scenes_;
  size_t last_ = 0;  // the entry of the previous frame: scenes change rarely
};
