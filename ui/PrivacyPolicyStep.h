#pragma once
// Asks a new player to accept the privacy policy through its panel. Accepting is remembered in
// the protected store; closing the panel without accepting ends the program. The web-portal
// build and a player who accepted before pass at once.
#include <cstdint>
#include <memory>

#include "core/startup/GameStep.h"

class PrivacyPolicyStep : public GameStep {
 public:
  static constexpr const char* IsPrivacyPolicyShownKey = "IsPrivacyPolicyShown";

  explicit PrivacyPolicyStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }

  static bool IsPrivacyPolicyShown();
  static void SetPrivacyPolicyShown(bool shown);

 private:
  // The panel may outlive the step; its actions check that the step still exists.
  std::shared_ptr<PrivacyPolicyStep*> self;
};
