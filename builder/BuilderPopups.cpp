/*
 * Runs a builder dialog as a task that takes step names in order, and checks the map name that can
 * end one of those steps. The task and the panels meet through two flags: StartStep clears them,
 * PopupFinished or PopupCanceled raises one, and the task looks at them once a frame.
 */
#include "builder/BuilderPopups.h"

#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "builder/BuilderInterfaceController.h"
#include "builder/OpenCloseBuilder.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIInput.h"
#include "social/BadWordsHandler.h"

// The old task is stopped first, so two sequences do not wait on the same pair of flags.
void BuilderPopups::StartPopup(std::vector<std::string> steps) {
  StopTask(task_);
  task_ = StartTask(StartPopupAction(std::move(steps)));
}

void BuilderPopups::StartStep(const std::string& step) {
  // Cleared before the step acts, so an answer raised during the calls below is not wiped.
  stepFinished = false;
  stepCanceled = false;
  platform::Ref<BuilderController> builder = BuilderController::Instance;
  if (step == "EnterName") {
    if (PanelName) PanelName->SetActive(true);
  } else if (step == "Save") {
    if (builder) builder->Save();
  } else if (step == "IsSave") {
    if (PanelIsSave) PanelIsSave->SetActive(true);
  } else if (step == "Quit") {
    OpenCloseBuilder::Close();
  } else if (step == "IsClear") {
    if (PanelIsClear) PanelIsClear->SetActive(true);
  }
}

// The list is taken by value because the coroutine goes on after StartPopup has returned and must
// own its steps.
platform::Task BuilderPopups::StartPopupAction(std::vector<std::string> steps) {
  running_ = true;
  if (platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance) ui->popupIsActive = true;
  for (const std::string& step : steps) {
    StartStep(step);
    while (!stepFinished && !stepCanceled) {
      const platform::WaitForEndOfFrame end;
      co_await end;
    }
    if (platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance) ui->popupIsActive = false;
    // With EnterName, Save, Quit, a cancel at EnterName means that neither Save nor Quit runs.
    if (stepCanceled) break;
  }
  running_ = false;
}

bool NameOfMap::IsAcceptable(const std::string& name) {
  return name.size() >= kMinLength && !BadWordsHandler::IsBadWords(name);
}

void NameOfMap::Awake() {
  RegisterMessage("OnSubmit", [this] { NameOfMapEntered(); });
}

void NameOfMap::OnEnable() {
  platform::Ref<BuilderController> builder = BuilderController::Instance;
  if (!input || !builder) return;
  if (auto* field = input->GetComponent<platform::UIInput>()) field->SetValue(builder->CurrentMapName);
}

void NameOfMap::NameOfMapEntered() {
  auto* field = input ? input->GetComponent<platform::UIInput>() : nullptr;
  const std::string name = field ? field->Value() : "";
  platform::Ref<BuilderPopups> popups = BuilderPopups::instance;
  if (!IsAcceptable(name)) {
    PropManager::SendGlobalMessage(platform::Localization::Get(NAME_TOO_SHORT_KEY), 3.0f);
    if (popups) popups->PopupCanceled();
    return;
  }
  // The name is stored in the same call that ends the step, so the steps after it find the new
  // name in the builder.
  if (platform::Ref<BuilderController> builder = BuilderController::Instance) builder->CurrentMapName = name;
  if (popups) popups->PopupFinished();
  GetGameObject().SetActive(false);
  BuildElementsController::changed = true;
}
