#include "core/startup/GameStep.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/EnumNames.h"
#include "core/startup/LoadingProgressBar.h"

namespace {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

std::string GameStep::ToString() const {
  return ClassName(typeid(*this));
}

void GameStep::AddStepInProgressBar(int32_t stepNum) {
  StepNum = stepNum;
  LoadingProgressBar::AddStep(stepNum);
}

void GameStep::SendAnalyticEvent() const {
  if (IsNeedSendAnalyticEvent) FirebaseAnalyticsEventManager::InitStepSuccess(Name);
}

std::string_view GameStep::StepNameText(StepName name) { return EnumNames<StepName>::Name(name); }

std::string GameStep::AnalyticStepName(StepName name) {
  std::string lower(StepNameText(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fmt::format("{:02}_{}", static_cast<int32_t>(name), lower);
}
