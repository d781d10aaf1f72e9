#pragma once
// Small tools of the developers. Two act in normal play: the scene-load log, which also
// clears the in-battle flag whenever the garage loads, and the numbering of a map's
// battle-royale loot places by their order under their parent (the networked loot pack
// addresses places by this index, so every client numbers the same map the same way).
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
}

class SceneLoadingLogger : public platform::Component {
 public:
  static constexpr const char* kGarageScene = "GaragePlayer";

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = -1;
};

class SetIndexBRObjectsInEditor : public platform::Component {
 public:
  // Gives every direct child's loot place the child's position; returns how many.
  int Renumber();

 protected:
  void OnEnable() override { Renumber(); }
};

// The developer console's frame-rate read-out, kept across scene changes from its start: the
// frames of every half second of real time, and on demand (key 1 or its start button, key 2
// or its stop button) the average over a run of game seconds.
class TestFPS : public platform::Component {
 public:
  float updateInterval = 0.5f;
  platform::Ref<platform::UILabel> texts;
  double lastInterval = 0.0;
  int frames = 0;
  float fps = 0.0f;
  float AllFps = 0.0f;
  float SredFPS = 0.0f;  // the last run's average
  bool use = false;      // a run is on
  bool done = false;     // a run has ended
  float timego = 0.0f;   // game seconds of the run
  float timefpsis = 1.0f;  // the run's next whole second

  void StartRun();
  void StopRun();

 protected:
  void Start() override;
  void Update() override;
};

// The developer console's read-out of the offer state kept on this device, four lines.
class Temp_label : public platform::Component {
 public:
  platform::Ref<platform::UILabel> myLabel;
  std::string history, start, state, limit;

 protected:
  void Update() override;
};
