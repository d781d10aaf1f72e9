#include "ads/FirebaseAnalyticsEventManager.h"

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

void FirebaseAnalyticsEventManager::EventOnSkipTutor() { AnalyticsManager::Event("tutorial", {{"step", "skip"}}); }
void FirebaseAnalyticsEventManager::EventOnNotSkipTutor() { AnalyticsManager::Event("tutorial", {{"step", "play"}}); }
