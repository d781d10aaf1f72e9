/*
 * Sends start-up, match and tutorial milestones to AnalyticsManager::Event as pairs of parameter
 * name and text. The tutorial methods share passedTutorSteps: EventTrainingSceneSteps and
 * EventOnNotSkipTutor add names to it, and EventOnSkipTutor reports as skipped just the names it
 * doesn't hold, so passes have to be recorded before a skip.
 */
#include "ads/FirebaseAnalyticsEventManager.h"

#include <utility>

void FirebaseAnalyticsEventManager::InitStepSuccess(GameStep::StepName step) {
  AnalyticsManager::Event("technical", {{"step_name", GameStep::AnalyticStepName(step)}});
}

void FirebaseAnalyticsEventManager::NewGameSession() { ++sessions; }

void FirebaseAnalyticsEventManager::OldEventMatchStarted(GameMode mode) {
  AnalyticsManager::Event("start_match", {{"play_mode", std::to_string(static_cast<int>(mode))}});
}

void FirebaseAnalyticsEventManager::OldEventFirstMatches(const std::string& name,
                                                         const AnalyticsManager::Parameters& parameters) {
  AnalyticsManager::Event(name, parameters);
}

namespace {
constexpr const char* kTutorAccept = "tutor_accept";
// The training's analytics names in the order of its steps.
constexpr std::pair<int, const char*> kTutorSteps[] = {
    {1, "01_tutor_stand_up"},     {2, "02_tutor_cat_food"}, {4, "03_tutor_fridge_open"}, {7, "04_tutor_talk_sergeant"},
    {8, "05_tutor_kill_target"}, {10, "06_tutor_boom_target"}, {11, "07_tutor_door"},     {12, "08_tutor_statue"},
};
}  // namespace

const char* FirebaseAnalyticsEventManager::TrainingStepName(int step) {
  // The numbers have gaps: 4 gives "03_tutor_fridge_open", while 3 matches no entry and ends in
  // null, which EventTrainingSceneSteps takes as nothing to report.
  for (const auto& [number, name] : kTutorSteps) {
    if (number == step) return name;
  }
  return nullptr;
}

void FirebaseAnalyticsEventManager::EventTrainingSceneSteps(int step) {
  const char* name = TrainingStepName(step);
  if (!name) return;
  passedTutorSteps.insert(name);
  AnalyticsManager::Event("tutorial", {{"step_name", name}, {"is_skipped", "0"}});
}

void FirebaseAnalyticsEventManager::EventOnSkipTutor() {
  auto skipped = [](const char* name) {
    // With the acceptance and steps 1 and 2 recorded, a skip sends six events, from
    // "03_tutor_fridge_open" on. Nothing is added to the set here, so another skip would send them
    // again.
    if (!passedTutorSteps.contains(name)) AnalyticsManager::Event("tutorial", {{"step_name", name}, {"is_skipped", "1"}});
  };
  skipped(kTutorAccept);
  for (const auto& step : kTutorSteps) skipped(step.second);
}

void FirebaseAnalyticsEventManager::EventOnNotSkipTutor() { passedTutorSteps.insert(kTutorAccept); }
