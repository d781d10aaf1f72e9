#pragma once
// The notice raised after every change of task state; open task views rebuild on it.
#include "core/EventHandler.h"

class TaskPad {
 public:
  static inline Event<TaskPad> OnUpdatePad{EventStart::EmptyHandler};
  static void UpdatePad() { OnUpdatePad.Invoke(); }
  static void ResetForTests() { OnUpdatePad.Reset(); }
};
