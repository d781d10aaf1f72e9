#pragma once
// The analytics events of the client, built here and sent through AnalyticsManager::Event.
#include <string>

#include "ads/AnalyticsManager.h"
#include "core/startup/GameStep.h"
#include "rooms/GameMode.h"

class FirebaseAnalyticsEventManager {
 public:
  // The "technical" event of a finished start-up step, named as "03_download_config".
  static void InitStepSuccess(GameStep::StepName step);
  static void NewGameSession();
  static int SessionsStarted() { return sessions; }
  // The match kind, as ModeController::Mode gives it.
  static void OldEventMatchStarted(GameMode mode);
  // A match report of the first matches ("battle_player_activity").
  static void OldEventFirstMatches(const std::string& name, const AnalyticsManager::Parameters& parameters);
  static void EventOnSkipTutor();
  static void EventOnNotSkipTutor();
  static void ResetForTests() { sessions = 0; }

 private:
  static inline int sessions = 0;
};
