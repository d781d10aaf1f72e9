#pragma once
// Whether the mouse cursor is free and shown or locked to the game view: free in the special
// scenes, with a panel open, after the match's end, while the player is dead and while
// something (an emotion) wants it; locked otherwise. The state is static and outlives scenes;
// the cursor itself is this headless client's record of it. The first one created follows
// every change of the active scene for the rest of the run.
#include <string_view>

#include "platform/object/Component.h"

class CursorController : public platform::Component {
 public:
  static void PlayerDead();
  static void PlayerRespawned();
  static void MatchEnd();
  static void UnlockCursor();
  static void LockCursor();
  static bool IsMenu();
  static bool IsNone();
  static void ChangeState();
  static void SetNoneState();
  static void SetLockedState();
  // A newly active scene: whether it always shows the cursor; the other flags are cleared.
  static void CheckScene(std::string_view scene);

  static bool CursorLocked() { return locked_; }
  static bool CursorVisible() { return visible_; }
  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline bool _isSpecialMap = false;
  static inline bool _isNeedCursor = false;
  static inline bool _isDead = false;
  static inline bool _isMatchEnd = false;
  static inline bool locked_ = false;
  static inline bool visible_ = true;
  static inline bool subscribed_ = false;
  bool _lastButtonState = false;
};
