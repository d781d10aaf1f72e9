/*
 * Settles CurrentStartMode within a single call, so the step already reads SUCCESS when
 * ProcessStep returns.
 */
#include "bots/InitStartModeStep.h"

#include "bots/training/Tutorial.h"
#include "core/Defines.h"
#include "core/PrefsControl.h"
#include "server/userdata/UserData.h"

InitStartModeStep::InitStartModeStep(int32_t stepNum) {
  Name = StepName::INIT_START_MODE;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void InitStartModeStep::ProcessStep() {
  using DataTransfer::StartMode;
  State = StartStepState::IN_PROGRESS;
  // Tested first, so the portal build ignores both the new-user flag and the tutorial stage.
  if (Defines::Poki()) {
    DataTransfer::UserData::CurrentStartMode = StartMode::Normal;
  } else if (DataTransfer::UserData::IsNewUser && !DataTransfer::UserData::IsMigratedNow) {
    DataTransfer::UserData::CurrentStartMode = StartMode::Training;
    // Only this branch resets local settings; a returning player sent to training keeps theirs.
    PrefsControl::SetDefaultSettings();
  } else {
    DataTransfer::UserData::CurrentStartMode = Training::Tutorial::IsFinished() ? StartMode::Normal : StartMode::Training;
  }
  State = StartStepState::SUCCESS;
}
