#pragma once
// The keyboard and mouse controller: movement by the bound keys or the arrows, and the
// desktop shortcuts of the slot bar (typed digits), fire, scope, emotions, the camera,
// battle royale and building. Reads the keys once per frame; commands go through their key
// bindings, so an unbound command never reads as pressed.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/input/KeyCode.h"

#include "rooms/MoveController.h"

class DesktopInput : public MoveController {
 public:
  // The direction computed in the current frame.
  glm::vec3 GetInputMovement() override { return _directionVector; }

 protected:
  // The bindings exist before the first key is read.
  void Awake() override;
  void Update() override;

 private:
  void Movement();
  void SlotBar();
  void Fire();
  void Scope();
  void Emotion();
  void Camera();
  void BattleRoyaleKeys();
  void BuildKey();

  // The keys of the commands read every frame, by command name: looked up again only after
  // the bindings changed (KeyInputKeeper::BindingsChanges), not a dozen times a frame.
  struct Keys {
    platform::KeyCode up, down, left, right, jump, fire, scope, emotion, camera, craft, map, build;
  };
  platform::KeyCode Bound(platform::KeyCode Keys::*command);
  bool Held(platform::KeyCode Keys::*command);
  bool Down(platform::KeyCode Keys::*command);
  bool Up(platform::KeyCode Keys::*command);

  glm::vec3 _directionVector{0.0f};
  Keys keys_{};
  uint64_t keysAt_ = 0;
};
