#pragma once
// Asks the server clock for the server time and succeeds when Events::waitServerTime is
// raised, which may come before the step starts. A request that never succeeds holds start-up
// here for good.
#include <cstdint>

#include "core/startup/GameStep.h"

class GetServerTimeStep : public GameStep {
 public:
  explicit GetServerTimeStep(int32_t stepNum);
  ~GetServerTimeStep() override;

  std::string ToString() const override { return "ServerTime"; }
  void ProcessStep() override;
  void ResetState() override;

 private:
  void TimeGetted();
  void StopListening();

  bool isListening = false;
};
