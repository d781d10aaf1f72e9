/*
 * Enters the startup step in the progress bar and, when processed, sets its state around the call
 * to NewsController.
 */
#include "social/LoadNewsStep.h"

#include "social/NewsController.h"

LoadNewsStep::LoadNewsStep(int32_t stepNum) {
  Name = StepName::LOAD_NEWS;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void LoadNewsStep::ProcessStep() {
  State = StartStepState::IN_PROGRESS;
  NewsController::Instance().LoadMessages();
  State = StartStepState::SUCCESS;
}
