/*
 * Starts AnalyticsManager and stays IN_PROGRESS until its onInitialized event reaches
 * OnInitialized, which sets SUCCESS. The destructor also unsubscribes, for a step destroyed while
 * it is still waiting.
 */
#include "ads/InitAnalyticsStep.h"

#include "ads/AnalyticsManager.h"
#include "platform/log/Log.h"

InitAnalyticsStep::InitAnalyticsStep(int32_t stepNum) {
  Name = StepName::INIT_ANALYTICS;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

InitAnalyticsStep::~InitAnalyticsStep() { AnalyticsManager::onInitialized -= {this, &InitAnalyticsStep::OnInitialized}; }

void InitAnalyticsStep::ProcessStep() {
  platform::Log::Info("InitAnalyticsStep  ProcessStep");
  State = StartStepState::IN_PROGRESS;
  // Must come before Initialization, or a notification raised inside that call would be missed and
  // the step would never finish.
  AnalyticsManager::onInitialized += {this, &InitAnalyticsStep::OnInitialized};
  AnalyticsManager::Instance().Initialization();
}

void InitAnalyticsStep::OnInitialized() {
  AnalyticsManager::onInitialized -= {this, &InitAnalyticsStep::OnInitialized};
  State = StartStepState::SUCCESS;
  platform::Log::Info("//!! InitAnalyticsStep Finish");
}
