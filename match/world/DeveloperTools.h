#pragma once
// Two small tools of the developers that act in normal play: the scene-load log, which also
// clears the in-battle flag whenever the garage loads, and the numbering of a map's
// battle-royale loot places by their order under their parent (the networked loot pack
// addresses places by this index, so every client numbers the same map the same way).
#include "platform/object/Component.h"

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
