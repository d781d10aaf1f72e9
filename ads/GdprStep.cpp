/*
 * Requests the consent information and, when the answer comes, has ConsentInformation show its
 * form if one is required. Start-up doesn't wait for this: ProcessStep sets SUCCESS right after
 * the request, and the later callbacks set it again. Errors and exceptions are logged and don't
 * fail the step.
 */
#include "ads/GdprStep.h"

#include <exception>
#include <optional>

#include "ads/ConsentInformation.h"
#include "core/GameSettings.h"
#include "platform/log/Log.h"

namespace {

// The consent service's answer: show the form when one is required; the step has succeeded
// either way.
void OnConsentInfoUpdated(GdprStep& step, const std::optional<ConsentInformation::FormError>& error) {
  if (error) {
    step.State = GameStep::StartStepState::SUCCESS;
    platform::Log::Error("GdprStep: {}", error->Message);
    return;
  }
  // An exception while the form is being started ends like a reported error, instead of escaping
  // into the code that delivered the answer.
  try {
    // The callback keeps the step by reference, so the step has to live until the form is
    // dismissed.
    ConsentInformation::LoadAndShowConsentFormIfRequired([&step](const auto& dismissError) {
      if (dismissError) platform::Log::Error("GdprStep: {}", dismissError->Message);
      step.State = GameStep::StartStepState::SUCCESS;
    });
  } catch (const std::exception& e) {
    step.State = GameStep::StartStepState::SUCCESS;
    platform::Log::Error("GdprStep: the consent form failed: {}", e.what());
  }
}

}  // namespace

GdprStep::GdprStep(int32_t stepNum) {
  Name = StepName::GDPR;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void GdprStep::ProcessStep() {
  State = StartStepState::IN_PROGRESS;
  if (GameSettings::Store() != Vantor::Enums::Store::GooglePlay) {
    State = StartStepState::SUCCESS;
    return;
  }
  RequestConsent();
  State = StartStepState::SUCCESS;
}

void GdprStep::RequestConsent() {
  // Caught here so that ProcessStep still reaches its final SUCCESS when the request throws.
  try {
    ConsentInformation::RequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    ConsentInformation::Update(parameters, [this](const auto& error) { OnConsentInfoUpdated(*this, error); });
  } catch (const std::exception& e) {
    platform::Log::Error("GdprStep: the consent request failed: {}", e.what());
  }
}
