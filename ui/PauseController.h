#pragma once
// The match pause. The component sits in every match scene and opens the pause menu on Tab or
// Escape while a battle runs and no menu is open; the pause state itself is static. Offline
// a pause stops the clock (time scale 0, IsPaused); online nothing stops, the two calls only
// notify (the name tags hide while paused). Main thread only.
#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/task/Task.h"

class PauseController : public platform::Component {
 public:
  // True only while an offline match is paused.
  static inline bool IsPaused = false;
  static inline EventHandler<> Paused{EventStart::Empty};
  static inline EventHandler<> UnPaused{EventStart::Empty};

  static void Pause();
  static void UnPause();

  static void ResetForTests() {
    IsPaused = false;
    Paused.Reset();
    UnPaused.Reset();
  }

 protected:
  void Awake() override { IsPaused = false; }
  void Update() override;

 private:
  platform::Task OpenPauseAtFrameEnd();
  platform::TaskHandle opening_;
};
