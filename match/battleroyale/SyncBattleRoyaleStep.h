#pragma once
// Registers the two custom value types that battle royale sends through the realtime service
// (the loot-pack entry, code 110, and the cannon grenade's vector, code 98); completes at once.
#include <cstdint>

#include "core/startup/GameStep.h"

class SyncBattleRoyaleStep : public GameStep {
 public:
  explicit SyncBattleRoyaleStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
