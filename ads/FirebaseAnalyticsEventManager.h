#pragma once
// The analytics events of the client. Stand-in until analytics is built: events are recorded,
// not sent.
#include "core/startup/GameStep.h"
#include "rooms/GameMode.h"

class FirebaseAnalyticsEventManager {
 public:
  // The "technical" event of a finished start-up step, named as "03_download_config".
  static void InitStepSuccess(GameStep::StepName step);
  static void NewGameSession();
  // The match kind, as ModeController::Mode gives it.
  static void OldEventMatchStarted(GameMode mode);
};
