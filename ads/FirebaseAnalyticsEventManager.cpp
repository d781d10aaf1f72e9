#include "ads/FirebaseAnalyticsEventManager.h"

#include "core/ServiceCallLog.h"

void FirebaseAnalyticsEventManager::InitStepSuccess(GameStep::StepName step) {
  ServiceCallLog::Record("FirebaseAnalyticsEventManager.InitStepSuccess", GameStep::AnalyticStepName(step));
}

void FirebaseAnalyticsEventManager::NewGameSession() {
  ServiceCallLog::Record("FirebaseAnalyticsEventManager.NewGameSession");
}

void FirebaseAnalyticsEventManager::OldEventMatchStarted(GameMode mode) {
  ServiceCallLog::Record("FirebaseAnalyticsEventManager.OldEventMatchStarted", mode);
}
