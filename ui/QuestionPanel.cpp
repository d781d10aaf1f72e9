#include "ui/QuestionPanel.h"

#include <any>
#include <utility>

#include "core/DateManager.h"
#include "core/ServiceCallLog.h"
#include "platform/ui/Localization.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/menu/MenuParameter.h"

namespace {
std::vector<QuestionPanel::Question>& Storage() {
  static std::vector<QuestionPanel::Question> questions;
  return questions;
}
}  // namespace

void QuestionPanel::Show(const std::string& text, const std::string& yesText, const std::string& noText,
                         std::function<void()> onYes, std::function<void()> onNo, float closeAfterSeconds) {
  ServiceCallLog::Record("QuestionPanel.Show", text);
  Storage().push_back(Question{text, yesText.empty() ? DefaultYesText : yesText,
                               noText.empty() ? DefaultNoText : noText, onYes, onNo, closeAfterSeconds});
  MenuEvents::OpenMenuEvent(MenuType::Question,
                            std::make_shared<MenuParams>(std::vector<std::any>{
                                text, yesText, noText, std::move(onYes), std::move(onNo), closeAfterSeconds}));
}

void QuestionPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<QuestionPanel>();
  panel->_labelQuestion = MenuPanelFactory::AddLabel(&root, "Text", "");
  platform::Ref<QuestionPanel> self(panel);
  platform::UIButton* yes = MenuPanelFactory::AddButton(&root, YesButton, "", [self] {
    if (self) self->OnPressYes();
  });
  platform::UIButton* no = MenuPanelFactory::AddButton(&root, NoButton, "", [self] {
    if (self) self->OnPressNo();
  });
  panel->_labelButtonYes = yes->GetComponentInChildren<platform::UILabel>(true);
  panel->_labelButtonNo = no->GetComponentInChildren<platform::UILabel>(true);
}

void QuestionPanel::OnShow() {
  static const std::vector<std::any> none;
  const std::vector<std::any>& parameters = Params()->Parameters ? *Params()->Parameters : none;
  using Action = std::function<void()>;
  if (_labelQuestion) _labelQuestion->SetText("");
  if (_labelButtonYes) _labelButtonYes->SetText(platform::Localization::Get(DefaultYesText));
  if (_labelButtonNo) _labelButtonNo->SetText(platform::Localization::Get(DefaultNoText));
  if (!parameters.empty() && _labelQuestion) _labelQuestion->SetText(MenuParameter::Text(parameters[0]));
  if (parameters.size() >= 2 && _labelButtonYes) {
    if (std::string yes = MenuParameter::Get<std::string>(parameters, 1, ""); !yes.empty()) _labelButtonYes->SetText(yes);
  }
  if (parameters.size() >= 3 && _labelButtonNo) {
    if (std::string no = MenuParameter::Get<std::string>(parameters, 2, ""); !no.empty()) _labelButtonNo->SetText(no);
  }
  if (parameters.size() < 4) return;
  OnYesClicked = MenuParameter::Get<Action>(parameters, 3, nullptr);
  if (parameters.size() >= 5) OnNoClicked = MenuParameter::Get<Action>(parameters, 4, nullptr);
  if (parameters.size() < 6) return;
  const float seconds = MenuParameter::Get<float>(parameters, 5, -1.0f);
  platform::Ref<DateManager> dates = DateManager::Instance();
  if (seconds <= 0 || !dates) return;
  // The deadline closes this showing only: a later question on the same panel, or a new
  // panel, stays until it is answered.
  platform::Ref<QuestionPanel> self(this);
  const int showing = ShowCount();
  dates->SetTimeCounter(
      seconds,
      [self, showing] {
        if (self && self->IsOpened() && self->ShowCount() == showing) self->Close();
      },
      false);
}

void QuestionPanel::OnPressYes() {
  const std::function<void()> action = OnYesClicked;
  if (action) action();
  Close();
}

void QuestionPanel::OnPressNo() {
  const std::function<void()> action = OnNoClicked;
  if (action) action();
  Close();
}

const std::vector<QuestionPanel::Question>& QuestionPanel::Questions() { return Storage(); }

void QuestionPanel::ResetForTests() { Storage().clear(); }
