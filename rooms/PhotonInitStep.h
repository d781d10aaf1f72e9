#pragma once
// Fills the realtime service's settings from the configuration (application ids, and the
// self-hosted server when the configuration asks for one); completes at once.
#include <cstdint>

#include "core/startup/GameStep.h"

class PhotonInitStep : public GameStep {
 public:
  explicit PhotonInitStep(int32_t stepNum);

  std::string ToString() const override { return "InitPhotonStep"; }
  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
