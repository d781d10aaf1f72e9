#pragma once
// The analytics events of the client, built here and sent through AnalyticsManager::Event.
#include <set>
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
  // A training step reached (by its number): a step with an analytics name marks the name
  // passed and sends "tutorial" with it; other steps send nothing.
  static void EventTrainingSceneSteps(int step);
  // The training skipped: "tutorial" with is_skipped 1 for every name not passed yet.
  static void EventOnSkipTutor();
  // The training accepted: marks "tutor_accept" passed; sends nothing.
  static void EventOnNotSkipTutor();
  static const char* TrainingStepName(int step);
  static void ResetForTests() {
    sessions = 0;
    passedTutorSteps.clear();
  }

 private:
  static inline int sessions = 0;
  static inline std::set<std::string> passedTutorSteps;
};
