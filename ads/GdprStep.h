#pragma once
// Asks for the privacy consent on the Google Play build and succeeds as soon as the request is
// made (the consent form comes later); every other build passes at once.
#include <cstdint>

#include "core/startup/GameStep.h"

class GdprStep : public GameStep {
 public:
  explicit GdprStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }

 private:
  void RequestConsent();
};
