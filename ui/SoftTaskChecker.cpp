/*
 * Keeps the reward balloon in step with the task state. Awake subscribes to pad updates and menu
 * closings, Start adds the main task and deals with the sign-in report before its first Check, and
 * OnDestroy removes the listeners. Check works the state out afresh each time, so it can run as
 * often as needed.
 */
#include "ui/SoftTaskChecker.h"

#include "platform/object/GameObject.h"
#include "platform/ui/UITweener.h"
#include "tasks/GPGManager.h"
#include "tasks/SoftTaskController.h"
#include "tasks/TaskPad.h"
#include "ui/MenuEvents.h"

void SoftTaskChecker::Awake() {
  TaskPad::OnUpdatePad += Listener<>(this, &SoftTaskChecker::Check);
  MenuEvents::OnCloseMenu += Listener<MenuType>(this, &SoftTaskChecker::OnMenuClosed);
}

void SoftTaskChecker::Start() {
  SoftTaskController::Instance().AddMainTask();
  if (GPGManager::userSigned) {
    ReportSignIn();
  } else {
    // The listener is a static function, bound to no object; removing it first keeps a repeated
    // Start from reporting one sign-in twice.
    GPGManager::onSignInSuccess -= Listener<>(&SoftTaskChecker::ReportSignIn);
    GPGManager::onSignInSuccess += Listener<>(&SoftTaskChecker::ReportSignIn);
  }
  Check();
}

void SoftTaskChecker::OnDestroy() {
  TaskPad::OnUpdatePad -= Listener<>(this, &SoftTaskChecker::Check);
  MenuEvents::OnCloseMenu -= Listener<MenuType>(this, &SoftTaskChecker::OnMenuClosed);
  GPGManager::onSignInSuccess -= Listener<>(&SoftTaskChecker::ReportSignIn);
}

void SoftTaskChecker::ReportSignIn() { SoftTaskController::ProgressTask(SoftTask::Type::ConnectGooglePlay, 1); }

void SoftTaskChecker::OnMenuClosed(MenuType type) {
  if (type == MenuType::TaskPanel) Check();
}

void SoftTaskChecker::Check() {
  // The call needs a tab to write to, but only its returned bool matters here.
  SoftTaskController::PanelTab tab = SoftTaskController::PanelTab::Tasks;
  const bool ready = SoftTaskController::Instance().TryGetPanelStateForReward(tab);
  if (_getBonusBalloon) _getBonusBalloon->SetActive(ready);
  if (platform::UITweener* bounce = _getBonusBounce.Get()) {
    bounce->SetEnabled(ready);
    if (ready) {
      bounce->PlayForward();
    } else {
      // A bounce stopped midway would leave its object at an in-between size, so the scale goes
      // back to 1.
      bounce->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
}

bool SoftTaskChecker::BalloonShown() const { return _getBonusBalloon && _getBonusBalloon->ActiveSelf(); }
