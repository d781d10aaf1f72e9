/*
 * Fills an Adjust::Config and passes it to Adjust::InitSdk, then succeeds without waiting for an
 * answer. An empty token ends the step before the SDK is touched, with a warning in the log, and
 * still counts as success so that start-up can go on.
 */
#include "ads/InitAdjustStep.h"

#include "ads/Adjust.h"
#include "ads/ServiceKeys.h"
#include "platform/log/Log.h"

InitAdjustStep::InitAdjustStep(int32_t stepNum) {
  Name = StepName::INIT_ADJUST;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void InitAdjustStep::ProcessStep() {
  State = StartStepState::IN_PROGRESS;
  Adjust::Config config;
  config.appToken = ServiceKeys::Get(ServiceKeys::AttributionToken);
  if (config.appToken.empty()) {
    platform::Log::Warning("InitAdjustStep: no attribution token is configured; the attribution service is off");
    State = StartStepState::SUCCESS;
    return;
  }
  config.environment = Adjust::Environment::Production;
  // The Suppress level set next takes effect only with this permission.
  config.allowSuppressLogLevel = true;
  config.logLevel = Adjust::LogLevel::Suppress;
  config.sendInBackground = false;
  config.launchDeferredDeeplink = true;
  config.coppaCompliant = false;
  config.costDataInAttribution = false;
  config.preinstallTracking = false;
  config.adServices = true;
  config.idfaReading = true;
  config.linkMe = false;
  config.storeAttribution = true;
  Adjust::InitSdk(config);
  State = StartStepState::SUCCESS;
}
