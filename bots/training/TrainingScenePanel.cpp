/*
 * Sets up the first screen of the training scene, holds the wake button back until the eye
 * animation reports in, and passes the press on to the cat and to TrainingSceneController, which
 * runs the actual sequence.
 */
#include "bots/training/TrainingScenePanel.h"

#include "bots/story/CinematicEyes.h"
#include "bots/training/TomCat.h"
#include "bots/training/TrainingHooks.h"
#include "bots/training/TrainingSceneController.h"
#include "core/PropManager.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UITweener.h"

namespace Training {

void TrainingScenePanel::Start() {
  instance = platform::Ref<TrainingScenePanel>(this);
  // A tween already assigned in the scene wins; the fader is searched only when none is set.
  if (platform::GameObject* fader = whiteFader.Get(); fader && !whiteFaderTweener) {
    if (auto* tween = fader->GetComponent<platform::UITweener>()) whiteFaderTweener = platform::Ref<platform::UITweener>(tween);
  }
  SetShown(lessonLook, false);
  SetShown(whiteFader, false);
  SetShown(buttonSkip, false);
  SetShown(buttonSkip, !PropManager::GetConfigBool(DisableSkipKey));
  TrainingHooks::Call(TrainingHooks::showHud, HudPart::MainPanel, false);
  TrainingHooks::Call(TrainingHooks::showHud, HudPart::PlayerPanel, false);
  SetShown(buttonWake, false);
  if (CinematicEyes* eyes = CinematicEyes::Instance()) {
    // The callback holds a Ref instead of a bare this, so it does nothing if the panel is gone
    // when it runs.
    eyes->WakeUp([alive = platform::Ref<TrainingScenePanel>(this)] {
      if (TrainingScenePanel* panel = alive.Get()) SetShown(panel->buttonWake, true);
    });
  } else {
    // With no eyes there is no callback, and without the button the player could not go on.
    SetShown(buttonWake, true);
  }
}

void TrainingScenePanel::OnDestroy() {
  // A newer panel may have taken over instance; its entry must stay.
  if (instance.Get() == this) instance = nullptr;
}

void TrainingScenePanel::WakeMe() {
  SetShown(buttonWake, false);
  platform::Physics::SetGravity(glm::vec3(0.0f, -10.0f, 0.0f));
  if (TomCat* cat = TomCat::instance.Get()) cat->WakeUp();
  if (TrainingSceneController* controller = TrainingSceneController::instance.Get()) controller->StartWakeUp();
}

void TrainingScenePanel::OnSwitchSkip() {
  TrainingSceneController::AskToSkip();
}

void TrainingScenePanel::WhiteFaderActive() {
  SetShown(whiteFader, true);
  if (platform::UITweener* tween = whiteFaderTweener.Get()) tween->PlayForward();
}

}  // namespace Training
