#pragma once
// The battle scene's controller. Stand-in: no battle is running.
#include "core/ServiceCallLog.h"

class BattleController {
 public:
  static bool IsBattleActive() {
    ServiceCallLog::Record("BattleController.IsBattleActive");
    return false;
  }
  static void EndWarmUp() { ServiceCallLog::Record("BattleController.EndWarmUp"); }
};
