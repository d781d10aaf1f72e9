/*
 * Maps a trigger volume's id to one piece of the training script and runs it at most once.
 * OnTriggerEnter filters for the own avatar and hands over to Fire, which calls the scene
 * controller and, for three of the lessons, raises the stored step. The exit runs as a timed task
 * here, while the food, bottle and fridge ids start sequences through the controller's static
 * methods.
 */
#include "bots/training/PF_TrainingTrigger.h"

#include "bots/training/TrainingHooks.h"
#include "bots/training/TrainingScenePanel.h"
#include "bots/training/TrainingSceneController.h"
#include "bots/training/TrainingPlayer.h"
#include "bots/story/CinematicEyes.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "platform/task/Waits.h"

namespace Training {

void PF_TrainingTrigger::Start() { _controller = TrainingSceneController::instance; }

void PF_TrainingTrigger::OnTriggerEnter(platform::Collider& other) {
  if (!_isActive || !TrainingHooks::isAvatar || !TrainingHooks::isAvatar(other)) return;
  Fire();
}

void PF_TrainingTrigger::Fire() {
  if (!_isActive) return;
  // Cleared before the lesson runs, so entering again while it plays cannot start it twice.
  _isActive = false;
  TrainingSceneController* controller = _controller ? _controller.Get() : TrainingSceneController::instance.Get();
  using Step = TrainingSceneSteps;
  // The lesson's effects come before the step is raised; the step is raised even without a
  // controller. Reaching OnTalkFairy is also what lets the fairy's targets take damage.
  auto lesson = [&](void (TrainingSceneController::*run)(), Step step) {
    if (controller) (controller->*run)();
    TrainingSceneController::RaiseStep(step);
  };
  switch (id) {
    case JokeAboutArrows:
      if (controller) controller->TriggerJokeAboutArrows();
      break;
    case MeetSarge: lesson(&TrainingSceneController::TriggerMeetSarge, Step::OnTalkSergeant); break;
    case MeetFairy: lesson(&TrainingSceneController::TriggerMeetFairy, Step::OnTalkFairy); break;
    case OpenGates: lesson(&TrainingSceneController::TriggerOpenGates, Step::OnDoorOpen); break;
    case LookAtStatue:
      if (controller) controller->TriggerLookAtStatue();
      break;
    case Exit: StartTask(GoToGarage()); break;
    case Food: TrainingSceneController::StartFeedCat1(); break;
    case Bottle: TrainingSceneController::StartFeedCat2(); break;
    case Fridge: TrainingSceneController::StartBlackHoleCutScene(); break;
    default: break;
  }
}

platform::Task PF_TrainingTrigger::GoToGarage() {
  // The end is reported, never stored: the stored step stays where the lessons left it.
  FirebaseAnalyticsEventManager::EventTrainingSceneSteps(TrainingSceneSteps::EndTutorial);
  if (TrainingSceneController* controller = TrainingSceneController::instance.Get()) controller->SetPlayerControls(false);
  if (CinematicEyes* eyes = CinematicEyes::Instance(); eyes && eyes->storyMessage) eyes->storyMessage->SetOff();
  if (TrainingScenePanel* panel = TrainingScenePanel::instance.Get()) panel->WhiteFaderActive();
  // Gives the white fader a second before the training is finished; after the wait the task uses
  // static calls, no members.
  co_await platform::WaitForSeconds(ExitFadeSeconds);
  TrainingSceneController::FinishTraining();
}

}  // namespace Training
