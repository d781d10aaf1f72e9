#pragma once
// Analytics codes of the account start and of the training level's steps.
#include <cstdint>

namespace DAL::Analytics {

enum class TutorEventType : int16_t {
  PrivacyAccept = 101,
  ReturnAccount = 102,
  NewAccount = 103,
  TutorSkipTutorial = 104,
  TutorWakeUp = 105,
  TutorMoveToArrow = 106,
  TutorFeedCat = 107,
  TutorFridgeOpen = 108,
  TutorNewWorld = 109,
  TutorNameAccept = 110,
  TutorTalkSergeant = 111,
  TutorShooting = 112,
  TutorTalkFairyBroMan = 113,
  TutorGrenadeThrow = 114,
  TutorDestroyAllTargets = 115,
  TutorBigDoorOpen = 116,
  TutorButtonJump = 117,
  TutorEndTutorialBattle = 118,
  TutorTakeBodySimple = 119,
};

}  // namespace DAL::Analytics
