/*
 * Runs the training's script from waking up to the first match. Trigger volumes, destroyed targets
 * and the name entry call in, and the controller answers by showing objects, HUD parts and
 * messages and by raising the step counter. Timed sequences lock the player's controls, play their
 * steps and hand the controls back, the black hole's only through OnNameClosed. Most sequences are
 * hosted by the controller, but the black hole's runs on DateManager and therefore checks for the
 * scene after its waits. A finish counter tells it that the training has ended while the scene may
 * still exist.
 */
#include "bots/training/TrainingSceneController.h"

#include <algorithm>

#include <glm/common.hpp>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "bots/story/CinematicEyes.h"
#include "bots/training/BlackHole.h"
#include "bots/training/TomCat.h"
#include "bots/training/TrainingHooks.h"
#include "bots/training/TrainingPlayer.h"
#include "bots/training/TrainingScenePanel.h"
#include "bots/training/Tutorial.h"
#include "builder/MusicContainer.h"
#include "core/DateManager.h"
#include "core/GlobalVariables.h"
#include "core/loading/LevelLoader.h"
#include "core/ServiceCallLog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UITweener.h"
#include "rooms/ModeController.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/storage.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/UserData.h"
#include "ui/LoadingPanel.h"
#include "ui/QuestionPanel.h"

namespace Training {
namespace {

// Portrait numbers for messages. The sergeant's and the fairy's must equal the first two values of
// PFT_DamageGetter::Type, which passes its type as the portrait.
constexpr int kNoPortrait = -1;
constexpr int kSergeant = 0;
constexpr int kFairy = 1;
constexpr float kSergeantAnimSpeed = 0.7f;
// The slow walk and the slow animation belong together: the first goes through the walk speed
// hook, the second to the avatar's animator.
constexpr float kSlowWalk = 0.5f;
constexpr float kSlowAnim = 0.45f;

void Fire(const platform::Ref<platform::Animator>& animator, const char* trigger) {
  if (platform::Animator* live = animator.Get()) live->SetTrigger(trigger);
}

void Show(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
  for (const auto& object : objects) SetShown(object, shown);
}

void ShowHud(HudPart part, bool shown) { TrainingHooks::Call(TrainingHooks::showHud, part, shown); }

TrainingPlayer* Player() { return TrainingPlayer::Player.Get(); }

StoryMessage* Messages() {
  CinematicEyes* eyes = CinematicEyes::Instance();
  return eyes ? eyes->storyMessage.Get() : nullptr;
}

void ClearMessages() {
  if (StoryMessage* messages = Messages()) messages->SetOff();
}

void SetLookRotation(bool on) { TrainingHooks::Call(TrainingHooks::setLookRotation, on); }

// A wait on a named awaitable (a temporary's captures do not outlive the suspension).
platform::WaitUntil MessageDone() {
  // The flag is shared by the messages, so this must be awaited after the message it is meant for
  // has been shown.
  return platform::WaitUntil([] { return StoryMessage::messageSkipped; });
}

}  // namespace

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

// The key is localised here, so callers pass keys and not text.
void ShowStoryMessage(const char* key, float seconds, int portrait) {
  StoryMessage* messages = Messages();
  if (!messages) {
    platform::Log::Warning("training: no message box for \"{}\"", key);
    // Without a message box no message could end; setting the flag lets a sequence waiting on
    // MessageDone go on.
    StoryMessage::messageSkipped = true;
    return;
  }
  messages->ShowMessage(platform::Localization::Get(key), seconds, portrait);
}

// --- the step counter

void TrainingSceneController::RaiseStep(TrainingSceneSteps step) {
  if (step > _currentStep) _currentStep = step;
  FirebaseAnalyticsEventManager::EventTrainingSceneSteps(_currentStep);
}

// --- entry and end

void TrainingSceneController::AskForTrainingScene() {
  ServiceCallLog::Record("TrainingSceneController.AskForTrainingScene");
  // Set before the question is shown, so it holds whichever answer is given.
  Tutorial::IsEnterNameNeeded = true;
  auto play = [] {
    FirebaseAnalyticsEventManager::EventOnNotSkipTutor();
    LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
    // The mode is set before the level is loaded, so the scene starts with the tutorial mode in
    // place.
    ModeController::SetModeGame(GameMode::Tutorial);
    LevelLoader::LoadLevel(storage::Scene::TRAINING);
  };
  QuestionPanel::Show(platform::Localization::Get(AskForTrainingKey), "", "", play, &RefuseTraining);
}

namespace {
// The stage is finished for the rest of the run; the profile keeps it too, so that a
// returning player is not asked again.
void MarkTrainingFinished() {
  // One value goes to the tutorial's stage, the local user data and the account call, which keeps
  // the three in agreement.
  constexpr auto done = TrainingMainStage::TrainingFinish;
  Tutorial::SetStage(done);
  DataTransfer::UserData::TrainingState = static_cast<uint8_t>(done);
  DAL::Legacy::UserAPI::SetTrainingState(static_cast<int32_t>(done));
}

void MarkSkipped() {
  platform::Storage::Protected().SetString(TrainingSceneController::FirstJumpKey, TrainingSceneController::FirstJumpValue);
  FirebaseAnalyticsEventManager::EventOnSkipTutor();
}
}  // namespace

// The refusal leads to the garage and starts no match, unlike FinishTraining. It counts as a
// finish all the same.
void TrainingSceneController::RefuseTraining() {
  MarkSkipped();
  ++finished;
  MarkTrainingFinished();
  LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
}

void TrainingSceneController::AskToSkip() {
  QuestionPanel::Show(platform::Localization::Get(SkipQuestionKey), "", "", [] {
    // The player's tasks stop first, so none of them goes on driving the avatar while the training
    // is being finished.
    TrainingPlayer::StopAll();
    MarkSkipped();
    FinishTraining();
  });
}

// Common end of the exit volume and the skip. Raising the counter is what makes a running
// BlackHoleSequence stop at its next check, even if this scene is still loaded.
void TrainingSceneController::FinishTraining() {
  ++finished;
  MarkTrainingFinished();
  platform::Log::Info("training: finished; the first offline match starts on {}", FirstMatchMap);
  TrainingHooks::Call(TrainingHooks::startFirstMatch);
}

// --- scene start

void TrainingSceneController::Awake() {
  instance = platform::Ref<TrainingSceneController>(this);
  platform::SharedRealtime().SetOfflineMode(true);
  GlobalVariables::isDead = false;
  if (BlackHole* hole = blackHole.Get()) hole->GetGameObject().SetActive(false);
  SetShown(kitchen.arrowFood, false);
  SetShown(crossHire, false);
  if (platform::Animator* sarge = animSarge.Get()) sarge->speed = kSergeantAnimSpeed;
  SetShown(cameraBed, true);
  for (const Object& ammo : {ammoSarge, ammoFairy}) {
    if (platform::GameObject* pickup = ammo.Get()) {
      // The object is made into a pickup before it is hidden; the sergeant's is shown again by his
      // lesson.
      TrainingHooks::Call(TrainingHooks::makeAmmoPickup, *pickup);
      pickup->SetActive(false);
    }
  }
  // The dummies stand in view until the matching lesson hides them.
  SetShown(sargeWeaponDummy, true);
  SetShown(fairyWeaponDummy, true);
}

// The HUD comes with the avatar after the scene's own objects: its parts are hidden here.
void TrainingSceneController::Start() {
  ShowHud(HudPart::WeaponButtons, false);
  ShowHud(HudPart::Crosshair, false);
  SetLookRotation(false);
}

void TrainingSceneController::OnDestroy() {
  // The slow walk is set through a hook outside this object, so it is removed here too, for when
  // the scene ends before the script has lifted it.
  TrainingHooks::Call(TrainingHooks::removeWalkSpeed);
  if (instance.Get() == this) instance = nullptr;
}

// Turns the cinematic eyes opposite to the controls: on hides them and enables joystick, look and
// movement, off does the reverse. A sequence that passes false needs a later call with true, or
// the player stays locked.
void TrainingSceneController::SetPlayerControls(bool on) {
  if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->SetState(!on);
  TrainingHooks::Call(TrainingHooks::setJoystickVisual, on);
  SetLookRotation(on);
  TrainingHooks::Call(TrainingHooks::setMovementInput, on);
}

// --- wake up

void TrainingSceneController::StartWakeUp() { StartTask(WakeUpSequence()); }

// Plays the bed camera's wake animation, swaps it for the avatar and then teaches looking and
// moving. Looking is enabled well before the first message; the walk stays slowed until the name
// entry has closed.
platform::Task TrainingSceneController::WakeUpSequence() {
  RaiseStep(TrainingSceneSteps::OnCatClick);
  Fire(cameraBedAnimator, "wake");
  co_await platform::WaitForSeconds(3.5f);

  SetShown(cameraBed, false);
  TrainingHooks::Call(TrainingHooks::setWalkSpeed, kSlowWalk);
  if (TrainingScenePanel* panel = TrainingScenePanel::instance.Get()) SetShown(panel->lessonLook, true);
  if (TrainingPlayer* player = Player()) player->SetActive(true);
  // Lets the avatar's first active frame pass before the HUD parts are set, so that these settings
  // come after its activation.
  co_await platform::WaitForEndOfFrame();

  SetLookRotation(true);
  ShowHud(HudPart::PlayerPanel, true);
  ShowHud(HudPart::Inventory, false);
  for (HudPart part : {HudPart::Jump, HudPart::Grenade, HudPart::Emotion, HudPart::ChangeCamera}) ShowHud(part, false);
  co_await platform::WaitForSeconds(1.0f);

  if (CinematicEyes* eyes = CinematicEyes::Instance()) eyes->SetState(false);
  ShowStoryMessage("0706", 3.0f, kNoPortrait);
  if (TrainingPlayer* player = Player()) player->SetAnimSpeed(kSlowAnim);
  if (TrainingScenePanel* panel = TrainingScenePanel::instance.Get()) SetShown(panel->lessonLook, false);
  TrainingHooks::Call(TrainingHooks::scaleJoystick);
  // Polls the hook until the player gives movement input; an unset hook counts as no input. The
  // second message thus answers the player's first movement and not a timer.
  platform::WaitUntil moved([] { return TrainingHooks::movementInput && TrainingHooks::movementInput(); });
  co_await moved;

  ShowStoryMessage("0707", 3.0f, kNoPortrait);
}

// --- the cat's food and bottle

void TrainingSceneController::StartFeedCat1() {
  // Hosted by the controller and not by the trigger volume that calls this.
  if (TrainingSceneController* controller = instance.Get()) controller->StartTask(controller->FeedCat1());
}

void TrainingSceneController::StartFeedCat2() {
  if (TrainingSceneController* controller = instance.Get()) controller->StartTask(controller->FeedCat2());
}

// Locks the controls, turns the view to the food and then to the cat, which refuses, and opens the
// bottle's step before unlocking.
platform::Task TrainingSceneController::FeedCat1() {
  RaiseStep(TrainingSceneSteps::OnFirstArrow);
  SetPlayerControls(false);
  if (TrainingPlayer* player = Player()) co_await player->LookToObjectCoroutine(1.0f, kitchen.objFood);
  ShowStoryMessage("0708", 3.0f, kNoPortrait);
  co_await platform::WaitForSeconds(1.0f);
  SetShown(kitchen.arrowFood, false);
  // The player and the cat are looked up again after the wait, since either may have gone in the
  // meantime.
  if (TrainingPlayer* player = Player(); player && TomCat::instance)
    co_await player->LookToObjectCoroutine(1.0f, platform::Ref<platform::GameObject>(&TomCat::instance->GetGameObject()));
  SetShown(kitchen.arrowBottle, true);
  // The bottle's trigger leads to FeedCat2, so showing it here continues the chain from food to
  // bottle.
  SetShown(kitchen.triggerBottle, true);
  if (platform::Animator* cat = animCat.Get()) cat->CrossFadeInFixedTime("no", 0.2f);
  co_await platform::WaitForSeconds(1.5f);
  SetPlayerControls(true);
}

// Same course as FeedCat1 with the bottle, but it ends by turning the cat to the fridge and
// showing the fridge's trigger, which starts the black hole.
platform::Task TrainingSceneController::FeedCat2() {
  RaiseStep(TrainingSceneSteps::OnSecondArrow);
  SetPlayerControls(false);
  if (TrainingPlayer* player = Player()) co_await player->LookToObjectCoroutine(1.0f, kitchen.objBottle);
  ShowStoryMessage("0709", 3.0f, kNoPortrait);
  co_await platform::WaitForSeconds(1.0f);
  SetShown(kitchen.arrowBottle, false);
  if (TrainingPlayer* player = Player(); player && TomCat::instance)
    co_await player->LookToObjectCoroutine(1.0f, platform::Ref<platform::GameObject>(&TomCat::instance->GetGameObject()));
  if (platform::Animator* cat = animCat.Get()) cat->CrossFadeInFixedTime("no", 0.2f);
  co_await platform::WaitForSeconds(1.5f);
  if (TomCat* cat = TomCat::instance.Get()) cat->SwitchState(TomCat::State::LOOK_TO_FREEZER);
  SetShown(triggerFreezer, true);
  SetShown(arrowFreezer, true);
  SetPlayerControls(true);
}

// --- the black hole

void TrainingSceneController::StartBlackHoleCutScene() {
  platform::Ref<DateManager> host = DateManager::Instance();
  // Both are needed: the host to run the sequence and the scene for it to act on.
  if (!host || !instance) return;
  host->StartTask(BlackHoleSequence());
}

// Hosted by the run-long DateManager: every step first checks that the scene is still there
// (a skip leaves it, and the sequence must not touch the next scene).
platform::Task TrainingSceneController::BlackHoleSequence() {
  blackHoleRunning = true;
  struct Running {
    // The destructor clears the flag however the coroutine ends, so the early returns below need
    // no cleanup of their own.
    ~Running() { blackHoleRunning = false; }
  } running;
  // A finish (the skip) ends the sequence as much as the scene's end does.
  const int finishedAtStart = finished;
  auto scene = [finishedAtStart] { return finished == finishedAtStart ? instance.Get() : nullptr; };
  auto player = [] { return TrainingPlayer::Player.Get(); };
  if (!scene()) co_return;
  RaiseStep(TrainingSceneSteps::OnFridgeOpen);
  scene()->SetPlayerControls(false);
  ClearMessages();
  // Start position and view are fixed before the loop, so the blend runs evenly from them and not
  // from values it has just changed.
  const glm::vec3 startPosition = player() ? player()->Position() : glm::vec3(0.0f);
  const glm::vec3 startDirection = player() ? player()->CameraForward() : glm::vec3(0.0f, 0.0f, 1.0f);
  float timer = 0.0f;
  while (timer <= 1.0f) {
    TrainingSceneController* controller = scene();
    TrainingPlayer* me = player();
    if (!controller || !me) co_return;
    // At 0.3 per second the walk to the fridge takes about 3.3 seconds.
    timer += platform::Time::DeltaTime() * 0.3f;
    if (platform::GameObject* look = controller->freezerLookObj.Get())
      me->LookToObject(timer, look->GetTransform().Position(), startDirection);
    if (platform::GameObject* spot = controller->pointFreezer.Get())
      me->SetPosition(glm::mix(startPosition, spot->GetTransform().Position(), std::clamp(timer, 0.0f, 1.0f)));
    co_await nullptr;
  }
  player()->OpenDoorAnimation();
  co_await platform::WaitForSeconds(1.0f);
  if (!scene()) co_return;

  ShowStoryMessage("0727", 3.0f, kNoPortrait);
  co_await platform::WaitForSeconds(1.0f);
  if (!scene()) co_return;

  // The fridge opens, the music stops, the shake begins and the hole starts pulling in the same
  // frame; the cat follows two seconds later.
  Fire(scene()->animFreezer, "openMe");
  if (MusicContainer* music = MusicContainer::Instance()) music->StopMusic();
  if (player()) player()->StartShake();
  if (BlackHole* hole = scene()->blackHole.Get()) hole->StartHole();
  co_await platform::WaitForSeconds(2.0f);
  if (!scene()) co_return;

  if (TomCat* cat = TomCat::instance.Get()) cat->SwitchState(TomCat::State::RUN);
  // The view follows the point the cat runs to, not the cat. At speed 1.5 the turn takes about two
  // thirds of a second.
  if (TrainingPlayer* me = player(); me && TomCat::instance) co_await me->LookToObjectCoroutine(1.5f, TomCat::instance->runToPoint);
  if (!scene()) co_return;
  co_await platform::WaitForSeconds(0.5f);
  if (!scene()) co_return;

  if (player()) player()->HoldCatAnimation();
  ShowStoryMessage("0755", 3.0f, kNoPortrait);
  if (TomCat* cat = TomCat::instance.Get()) cat->SwitchState(TomCat::State::FLY_TO_HAND);
  // About as long as the cat's flight to the hand, whose timer runs at double speed.
  co_await platform::WaitForSeconds(0.5f);
  if (!scene()) co_return;

  // Freezes the cat's own animator; its state changes play on the controller's animCat instead.
  if (TomCat* cat = TomCat::instance.Get(); cat && cat->myAnimator) cat->myAnimator->speed = 0.0f;
  if (TrainingPlayer* me = player()) co_await me->LookToObjectCoroutine(2.0f, scene()->freezerLookObj);
  if (!scene()) co_return;
  co_await platform::WaitForSeconds(2.0f);
  if (!scene()) co_return;

  if (TomCat* cat = TomCat::instance.Get()) cat->SwitchState(TomCat::State::FLY_TO_HOLE);
  // The flight into the hole takes about one second, so the cat has vanished before the zoom
  // begins.
  co_await platform::WaitForSeconds(2.0f);
  if (!scene()) co_return;

  // Returns with the white fader already started, so the move to the yard below happens behind it.
  if (TrainingPlayer* me = player()) co_await me->SmothFOVReducing();
  if (!scene()) co_return;

  if (BlackHole* hole = scene()->blackHole.Get()) hole->GetGameObject().SetActive(false);
  if (platform::GameObject* yard = scene()->pointScene2.Get()) {
    if (player()) player()->SettingsAfterBlackhole(yard->GetTransform());
    // The look angles are set along with the body's rotation, so that view and body agree on the
    // yard's direction.
    TrainingHooks::Call(TrainingHooks::setLookAngles, yard->GetTransform().EulerAngles());
  }
  co_await platform::WaitForSeconds(1.0f);
  if (!scene()) co_return;

  if (TrainingScenePanel* panel = TrainingScenePanel::instance.Get(); panel && panel->whiteFaderTweener)
    panel->whiteFaderTweener->PlayReverse();
  co_await platform::WaitForSeconds(1.0f);
  if (!scene()) co_return;

  {
    TrainingSceneController* controller = scene();
    Show(controller->roomStuffToOff, false);
    Fire(controller->animSarge, "start");
    Fire(controller->animFairy, "start");
    // The endless horse loops are hosted by the controller, not by DateManager, because they
    // belong to this scene.
    controller->StartTask(controller->HorseLoop(false));
    controller->StartTask(controller->HorseLoop(true));
    if (MusicContainer* music = MusicContainer::Instance()) music->PlayTrack(YardMusic);
  }
  RaiseStep(TrainingSceneSteps::OnNewWorld);
  struct Line {
    const char* key;
    float seconds;
    int portrait;
  };
  // The lines play strictly one after another: each one waits for messageSkipped before the next
  // is shown, and the scene is checked again in between. The seconds are handed to the message
  // box; this loop does not count them.
  static constexpr Line kArrival[] = {{"0797_2", 7.0f, kFairy}, {"0711", 7.0f, kSergeant}, {"0720", 4.0f, kFairy}};
  for (const Line& line : kArrival) {
    ShowStoryMessage(line.key, line.seconds, line.portrait);
    platform::WaitUntil done = MessageDone();
    co_await done;
    if (!scene()) co_return;
  }
  const bool opened = TrainingHooks::openEnterName && TrainingHooks::openEnterName([] {
    // The entry may close much later, so the callback looks the controller up then and does not
    // hold on to one.
    if (TrainingSceneController* controller = instance.Get()) controller->OnNameClosed();
  });
  // Without the name entry the script waits here until the player skips.
  if (!opened) platform::Log::Info("training: no name entry to open; waiting for a skip");
}

// Ends the lock that BlackHoleSequence set at its start, restores normal walking and animation
// speed and points the way to the sergeant.
void TrainingSceneController::OnNameClosed() {
  RaiseStep(TrainingSceneSteps::NameAccepted);
  ShowStoryMessage("0712", 4.0f, kFairy);
  TrainingHooks::Call(TrainingHooks::removeWalkSpeed);
  if (TrainingPlayer* player = Player()) player->SetAnimSpeed(1.0f);
  SetShown(arrowSarge, true);
  SetPlayerControls(true);
}

platform::Task TrainingSceneController::HorseLoop(bool crazy) {
  // Refers to the controller's own member, so an animator assigned later is used as well; the
  // controller must outlive the loop.
  const platform::Ref<platform::Animator>& horse = crazy ? animCrazyHorse : animHorse;
  for (;;) {
    co_await platform::WaitForSeconds(static_cast<float>(platform::Random::Global().Range(3, 6)));
    // The calm horse always eats and makes no roll. For the crazy one a roll of 0.7 means eating
    // and 0.3 kicking.
    const bool eat = !crazy || platform::Random::Global().Range(0.0f, 1.0f) > 0.5f;
    Fire(horse, eat ? EAT_TRIGGER_NAME : KICK_TRIGGER_NAME);
  }
}

// --- lessons

void TrainingSceneController::TriggerJokeAboutArrows() { ShowStoryMessage("0754", 5.0f, kNoPortrait); }

// Swaps the dummy weapon for the pickup, gives the gun and opens the HUD parts needed to shoot.
// The step itself is raised by the trigger volume after this returns.
void TrainingSceneController::TriggerMeetSarge() {
  SetShown(sargeWeaponDummy, false);
  SetShown(ammoSarge, true);
  SetShown(arrowSarge, false);
  Fire(animSarge, "look");
  ShowStoryMessage("0713", 4.0f, kSergeant);
  ShowHud(HudPart::Inventory, true);
  // The gun is given after the inventory is shown and before the weapon buttons appear.
  AddToPlayer::GiveGunInBattle(FirstWeapon, 0);
  ShowHud(HudPart::WeaponButtons, true);
  Show(targetsSargeArrows, true);
  SetShown(crossHire, true);
  ShowHud(HudPart::Crosshair, true);
}

// Moves on from the sergeant's lesson: his pickup goes and the grenade button hidden at wake-up
// returns. The fairy's targets take damage once the trigger volume has raised the step.
void TrainingSceneController::TriggerMeetFairy() {
  SetShown(fairyWeaponDummy, false);
  SetShown(ammoSarge, false);
  SetShown(arrowFairy, false);
  Fire(animFairy, "look");
  ShowHud(HudPart::Grenade, true);
  ShowStoryMessage("0715", 5.0f, kFairy);
  Show(targetsFairyArrows, true);
}

// Follows the fairy's lesson, whose end shows this arrow and the gate's trigger.
void TrainingSceneController::TriggerOpenGates() {
  SetShown(arrowGate, false);
  Fire(bigDoor, "open");
  if (platform::AudioSource* sound = bigDoorSound.Get()) sound->Play();
}

void TrainingSceneController::TriggerLookAtStatue() {
  ShowStoryMessage("0717", 4.0f, kSergeant);
  // The jump button has been hidden since the wake-up sequence and returns here.
  ShowHud(HudPart::Jump, true);
}

// --- targets

void TrainingSceneController::TargetDestroyedSarge() {
  // Counts first and then compares, so the target that brings the count to TargetsPerLesson closes
  // the lesson and the earlier ones return here.
  if (++_targetsSarge < TargetsPerLesson) return;
  RaiseStep(TrainingSceneSteps::OnShooting);
  ShowStoryMessage("0714", 5.0f, kSergeant);
  SetShown(arrowFairy, true);
  SetShown(triggerFairy, true);
}

// Closes the fairy's lesson in the same way, then takes the weapons away again and opens the way
// to the gate.
void TrainingSceneController::TargetDestroyedFairy() {
  if (++_targetsFairy < TargetsPerLesson) return;
  RaiseStep(TrainingSceneSteps::OnGrenading);
  ShowStoryMessage("0716", 4.0f, kFairy);
  ShowHud(HudPart::Inventory, false);
  ShowHud(HudPart::Grenade, false);
  platform::GameObject* container = pointFreezer.Get();
  // The fridge point's transform is passed as the container; the hook gets null when the point is
  // missing.
  TrainingHooks::Call(TrainingHooks::disarmWeapon, container ? &container->GetTransform() : nullptr);
  TrainingHooks::Call(TrainingHooks::stopConsumables);
  ShowHud(HudPart::WeaponButtons, false);
  SetShown(triggerGate, true);
  SetShown(arrowGate, true);
  TrainingHooks::Call(TrainingHooks::removeWalkSpeed);
  if (TrainingPlayer* player = Player()) player->SetAnimSpeed(kSlowAnim);
  SetShown(ammoFairy, false);
}

// Resets the static state, which outlives a controller and would otherwise carry one test's step
// and finish count into the next.
void TrainingSceneController::ResetForTests() {
  instance = nullptr;
  _currentStep = TrainingSceneSteps::TutorialSkip;
  finished = 0;
  blackHoleRunning = false;
}

}  // namespace Training
