#pragma once
// The first start-up step: a synchronous host-name lookup of the internet-check host. A
// lookup that resolves succeeds; any failure shows the no-internet window and hides the bar,
// and the driver starts the step again (it is marked for repeat) until a lookup passes.
#include <cstdint>
#include <functional>
#include <string>

#include "core/startup/GameStep.h"
#include "platform/object/GameObject.h"

class InternetCheckStep : public GameStep {
 public:
  // Resolves a host name, blocking; true when it resolved.
  using Resolver = std::function<bool(const std::string& host)>;

  InternetCheckStep(int32_t stepNum, platform::GameObject* noInternetWindow);

  std::string ToString() const override { return "Internet Check Step"; }
  void ProcessStep() override;
  void ResetState() override;

  // The system resolver by default; tests put their own.
  static void SetResolver(Resolver resolver);
  static bool SystemResolve(const std::string& host);
  static void ResetForTests();

 private:
  void ShowResult();

  platform::Ref<platform::GameObject> noInternetWindow;
};
