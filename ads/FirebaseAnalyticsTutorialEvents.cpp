// FirebaseAnalyticsEventManager: the training steps, the steps a player skipped, and the
// first-session funnel.
#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/EnumNames.h"
#include "platform/log/Log.h"

namespace {
// The passed flags' names, in the order they are walked; index 0 is the training's acceptance.
constexpr std::array<const char*, 9> kStepNames{
    "tutor_accept",           "01_tutor_stand_up",    "02_tutor_cat_food",   "03_tutor_fridge_open",
    "04_tutor_talk_sergeant", "05_tutor_kill_target", "06_tutor_boom_target", "07_tutor_door",
    "08_tutor_statue"};

// The flag index of a training step with an analytics name; 0 for a step without one.
size_t StepIndex(TrainingSceneSteps step) {
  switch (step) {
    case TrainingSceneSteps::OnCatClick: return 1;
    case TrainingSceneSteps::OnFirstArrow: return 2;
    case TrainingSceneSteps::OnFridgeOpen: return 3;
    case TrainingSceneSteps::OnTalkSergeant: return 4;
    case TrainingSceneSteps::OnShooting: return 5;
    case TrainingSceneSteps::OnGrenading: return 6;
    case TrainingSceneSteps::OnDoorOpen: return 7;
    case TrainingSceneSteps::EndTutorial: return 8;
    default: return 0;
  }
}
}  // namespace

const char* FirebaseAnalyticsEventManager::TrainingStepName(TrainingSceneSteps step) {
  const size_t index = StepIndex(step);
  return index == 0 ? nullptr : kStepNames[index];
}

void FirebaseAnalyticsEventManager::EventTrainingSceneSteps(TrainingSceneSteps step) {
  const size_t index = StepIndex(step);
  if (index == 0) return;
  passedSteps[index] = true;
  AnalyticsManager::Event("tutorial", {{"step_name", kStepNames[index]}, {"is_skipped", 0}});
}

void FirebaseAnalyticsEventManager::EventOnNotSkipTutor() { passedSteps[0] = true; }

void FirebaseAnalyticsEventManager::EventOnSkipTutor() { SendUnpassedEvents(); }

void FirebaseAnalyticsEventManager::SendUnpassedEvents() {
  for (size_t i = 0; i < kStepNames.size(); ++i) {
    if (!passedSteps[i]) AnalyticsManager::Event("tutorial", {{"step_name", kStepNames[i]}, {"is_skipped", 1}});
  }
}

void FirebaseAnalyticsEventManager::Zarnok::Tutorial::SendEvent(AnalyticsData::Event step) {
  const std::string name = EnumNames<AnalyticsData::Event>::ToString(step);
  if (analyticsTutorial >= static_cast<int32_t>(step)) {
    platform::Log::Error("Can't send event {}", name);
    return;
  }
  platform::Log::Error("{}", name);
  AnalyticsManager::Event(name);
  analyticsTutorial = static_cast<int32_t>(step);
}
