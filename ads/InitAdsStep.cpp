/*
 * Ends in SUCCESS within the same call whether or not AdvertisingViewer was initialised, so a
 * build without ads passes start-up too.
 */
#include "ads/InitAdsStep.h"

#include "ads/AdvertisingViewer.h"
#include "core/Defines.h"

InitAdsStep::InitAdsStep(int32_t stepNum) {
  Name = StepName::INIT_ADS;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void InitAdsStep::ProcessStep() {
  if (!Defines::NoAds()) {
    State = StartStepState::IN_PROGRESS;
    AdvertisingViewer::Instance().Init();
  }
  State = StartStepState::SUCCESS;
}
