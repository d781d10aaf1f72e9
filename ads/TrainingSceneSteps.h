#pragma once
// The steps of the first-run training level, as the level reports them to analytics.
#include <cstdint>

enum class TrainingSceneSteps : uint8_t {
  TutorialSkip = 0,
  OnCatClick = 1,
  OnFirstArrow = 2,
  OnSecondArrow = 3,
  OnFridgeOpen = 4,
  OnNewWorld = 5,
  NameAccepted = 6,
  OnTalkSergeant = 7,
  OnShooting = 8,
  OnTalkFairy = 9,
  OnGrenading = 10,
  OnDoorOpen = 11,
  EndTutorial = 12,
};
