#include "ui/QuestionPanel.h"

#include "core/CoreReset.h"

#include <utility>

#include "core/ServiceCallLog.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "ui/MenuPanelFactory.h"

namespace {
std::vector<QuestionPanel::Question>& Storage() {
  static std::vector<QuestionPanel::Question> questions;
  return questions;
}

void BuildPanel(const QuestionPanel::Question& question) {
  platform::GameObject* panel = MenuPanelFactory::CreatePanel(QuestionPanel::PanelName);
  platform::Ref<platform::GameObject> self(panel);
  platform::GameObject* text = platform::GameObject::Create("Text");
  text->GetTransform().SetParent(&panel->GetTransform(), false);
  text->AddComponent<platform::UILabel>()->SetText(question.text);
  auto answer = [self](const std::function<void()>& action) {
    return [self, action] {
      MenuPanelFactory::ClosePanel(self.Get());
      if (action) action();
    };
  };
  MenuPanelFactory::AddButton(panel, QuestionPanel::YesButton, platform::Localization::Get(question.yesText),
                              answer(question.onYes));
  MenuPanelFactory::AddButton(panel, QuestionPanel::NoButton, platform::Localization::Get(question.noText),
                              answer(question.onNo));
}
}  // namespace

void QuestionPanel::Show(const std::string& text, const std::string& yesText, const std::string& noText,
                         std::function<void()> onYes, std::function<void()> onNo, float closeAfterSeconds) {
  ServiceCallLog::Record("QuestionPanel.Show", text);
  Storage().push_back(Question{text, yesText.empty() ? DefaultYesText : yesText, noText.empty() ? DefaultNoText : noText,
                               std::move(onYes), std::move(onNo), closeAfterSeconds});
  BuildPanel(Storage().back());
}

const std::vector<QuestionPanel::Question>& QuestionPanel::Questions() { return Storage(); }

void QuestionPanel::ResetForTests() { Storage().clear(); }

namespace {
const bool registeredQuestionPanel = CoreReset::Register(&QuestionPanel::ResetForTests);
}
