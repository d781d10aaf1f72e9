#pragma once
// The first-run training level's script: the entry question, the timed sequences (waking up,
// feeding the cat, the black hole), the lessons the trigger volumes and the target counts
// start, the step counter that only rises (reported to analytics) and the end of the
// training, which starts the first offline match. One controller lives in the training
// scene; the step lives for the run. What it needs of the avatar, the HUD and the weapons
// comes through TrainingHooks. Main thread only.
#include <cstdint>
#include <vector>

#include "ads/TrainingSceneSteps.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class BlackHole;

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace Training {

// The training steps are the analytics vocabulary's (ads/TrainingSceneSteps.h).
using ::TrainingSceneSteps;

// The bedroom's kitchen corner: the guide arrows, trigger volumes and objects of food and bottle.
struct Kitchen {
  platform::Ref<platform::GameObject> arrowFood;
  platform::Ref<platform::GameObject> arrowBottle;
  platform::Ref<platform::GameObject> triggerFood;
  platform::Ref<platform::GameObject> triggerBottle;
  platform::Ref<platform::GameObject> objFood;
  platform::Ref<platform::GameObject> objBottle;
};

class TrainingSceneController : public platform::Component {
 public:
  using Object = platform::Ref<platform::GameObject>;
  using Animator = platform::Ref<platform::Animator>;

  static constexpr const char* AskForTrainingKey = "ui.questionpanel.askfortraining";
  static constexpr const char* SkipQuestionKey = "0312";
  static constexpr const char* FirstJumpKey = "FirstJump";
  static constexpr const char* FirstJumpValue = "jumpTutor";
  static constexpr const char* EAT_TRIGGER_NAME = "eat";
  static constexpr const char* KICK_TRIGGER_NAME = "kick";
  static constexpr const char* FirstMatchMap = "Wonderful_House";
  static constexpr const char* YardMusic = "TrainingYard";
  static constexpr const char* FirstWeapon = "Weapon_1";
  static constexpr int TargetsPerLesson = 3;

  static inline platform::Ref<TrainingSceneController> instance;

  // Scene-set objects.
  Object cameraBed;
  Animator cameraBedAnimator;
  Object crossHire;
  Object freezerLookObj;
  Object pointScene2;
  Object pointFreezer;
  std::vector<Object> roomStuffToOff;
  Kitchen kitchen;
  platform::Ref<BlackHole> blackHole;
  Object sargeWeaponDummy, fairyWeaponDummy;
  Object ammoSarge, ammoFairy;
  Object triggerFairy, triggerGate, triggerFreezer;
  Animator bigDoor;
  platform::Ref<platform::AudioSource> bigDoorSound;
  Animator animSarge, animFairy, animHorse, animCrazyHorse, animFreezer, animCat;
  Object arrowSarge, arrowFairy, arrowGate, arrowFreezer;
  std::vector<Object> targetsSargeArrows, targetsFairyArrows;

  static TrainingSceneSteps CurrentStep() { return _currentStep; }
  // Stores the step when it is higher than the stored one, then reports the stored step.
  static void RaiseStep(TrainingSceneSteps step);

  // The entry: asks whether to play the training level.
  static void AskForTrainingScene();
  // Ends the training: the stage is finished and the first offline match starts.
  static void FinishTraining();
  // The refusal of the training question: the stage is finished and the garage loads.
  static void RefuseTraining();
  // The skip button's question; yes ends the training at once.
  static void AskToSkip();
  // How often training was finished in this run.
  static int Finished() { return finished; }

  void StartWakeUp();
  static void StartFeedCat1();
  static void StartFeedCat2();
  static void StartBlackHoleCutScene();
  void TargetDestroyedSarge();
  void TargetDestroyedFairy();
  void SetPlayerControls(bool on);

  // The lessons the trigger volumes start.
  void TriggerJokeAboutArrows();
  void TriggerMeetSarge();
  void TriggerMeetFairy();
  void TriggerOpenGates();
  void TriggerLookAtStatue();

  int TargetsSarge() const { return _targetsSarge; }
  int TargetsFairy() const { return _targetsFairy; }
  // The black-hole sequence is on its way (hosted outside the scene).
  static bool BlackHoleRunning() { return blackHoleRunning; }

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task WakeUpSequence();
  platform::Task FeedCat1();
  platform::Task FeedCat2();
  static platform::Task BlackHoleSequence();
  platform::Task HorseLoop(bool crazy);
  void OnNameClosed();

  int _targetsSarge = 0;
  int _targetsFairy = 0;

  static inline TrainingSceneSteps _currentStep = TrainingSceneSteps::TutorialSkip;
  static inline int finished = 0;
  static inline bool blackHoleRunning = false;
};

// Shows or hides an object a scene may have left unset.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown);
// Shows the localised text of `key` in the scene's message box (portrait -1: none).
void ShowStoryMessage(const char* key, float seconds, int portrait);

}  // namespace Training
