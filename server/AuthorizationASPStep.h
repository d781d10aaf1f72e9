#pragma once
// Signs the player in on the game server. Every reply that is read completes the step,
// whatever its error code; a transport failure is only logged and holds start-up here.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/startup/GameStep.h"

namespace Vantor::Common::Account {
class AuthorizationResponse;
}

class AuthorizationASPStep : public GameStep {
 public:
  AuthorizationASPStep(int32_t stepNum, std::function<void()> completeAction);

  std::string ToString() const override { return "AuthorizationASPStep"; }
  void ProcessStep() override;
  void ResetState() override;

 private:
  void OnAuthorized(const Vantor::Common::Account::AuthorizationResponse& reply);

  std::function<void()> completeAction;
  // The reply may come after the step is gone; its callbacks check that it still exists.
  std::shared_ptr<AuthorizationASPStep*> self;
};
