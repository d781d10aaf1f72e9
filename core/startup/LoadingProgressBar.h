#pragma once
// The start screen's progress bar. Every start-up step registers its progress number while
// the step list is built (AddStep); the driver raises StepStarted when it starts a step, and
// the bar then fills to number / lastStepNum and shows the tip stored for that number.
// SetActive shows or hides the bar. The registry is static and shared by all steps.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/EventHandler.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

class LoadingProgressBar : public platform::Component {
 public:
  static inline EventHandler<int32_t> StepStarted;
  static inline EventHandler<bool> SetActive;

  static inline std::map<int32_t, std::string> stepLocalizations;
  static constexpr std::array<std::string_view, 7> loadingLocalizationKeys = {"0771", "0772", "0773", "0774",
                                                                              "0775", "1229", "1230"};
  static inline int32_t lastStepNum = 0;

  // Picks a tip at random and keeps it for the number unless the number already has one; the
  // number becomes lastStepNum either way.
  static void AddStep(int32_t stepNum);
  // "{text of 1245} {stepNum}: {text of the tip}", with the localisation of this moment.
  static std::string GetStepStory(std::string_view tipKey, int32_t stepNum);
  // How full the bar is for a step: stepNum / lastStepNum, 0 before any step is registered.
  static float FillFor(int32_t stepNum);
  // The stored text of the step; empty for a number never registered.
  static std::string StoryFor(int32_t stepNum);

  static void ResetForTests();

  // Set in the scene.
  platform::Ref<platform::GameObject> holder;
  platform::Ref<platform::UISprite> progressBar;
  platform::Ref<platform::UILabel> storyUI;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStepStarted(int32_t stepNum);
  void OnSetActive(bool active);
};
