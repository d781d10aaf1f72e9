#include "core/startup/GameStep.h"

#include <cxxabi.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/startup/LoadingProgressBar.h"

namespace {

using StepName = GameStep::StepName;

constexpr std::array<std::pair<StepName, std::string_view>, 20> stepNames{{
    {StepName::INTERNET_CHECK, "INTERNET_CHECK"},
    {StepName::INIT_ANALYTICS, "INIT_ANALYTICS"},
    {StepName::DOWNLOAD_CONFIG, "DOWNLOAD_CONFIG"},
    {StepName::PHOTON_INIT, "PHOTON_INIT"},
    {StepName::INIT_POKI, "INIT_POKI"},
    {StepName::GET_SERVER_TIME, "GET_SERVER_TIME"},
    {StepName::DOWNLOAD_GDE, "DOWNLOAD_GDE"},
    {StepName::LOCALIZATION_DOWNLOAD, "LOCALIZATION_DOWNLOAD"},
    {StepName::VERSION_CHECK, "VERSION_CHECK"},
    {StepName::AUTHORIZATION_ASP, "AUTHORIZATION_ASP"},
    {StepName::CATALOG_LOAD, "CATALOG_LOAD"},
    {StepName::INIT_USER, "INIT_USER"},
    {StepName::GDPR, "GDPR"},
    {StepName::INIT_ADJUST, "INIT_ADJUST"},
    {StepName::INIT_ADS, "INIT_ADS"},
    {StepName::SYNC_BATTLE_ROYALE, "SYNC_BATTLE_ROYALE"},
    {StepName::LOAD_NEWS, "LOAD_NEWS"},
    {StepName::PRIVACY_POLICY, "PRIVACY_POLICY"},
    {StepName::INIT_START_MODE, "INIT_START_MODE"},
    {StepName::LEVEL_LOAD, "LEVEL_LOAD"},
}};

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

std::string_view GameStep::StepNameText(StepName name) {
  for (const auto& [value, text] : stepNames) {
    if (value == name) return text;
  }
  return {};
}

std::string GameStep::AnalyticStepName(StepName name) {
  std::string lower(StepNameText(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fmt::format("{:02}_{}", static_cast<int32_t>(name), lower);
}
