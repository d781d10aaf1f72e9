#pragma once
// The shared yes/no panel, opened with [question, yes text, no text, on yes, on no, seconds
// after which it closes by itself]. Its widgets (the question label and the two buttons) are
// the panel resource's; a second opening while shown replaces texts and actions. Yes and no
// run their action, then close; the back key closes without either. Each question asked is
// also kept, so that tests can answer it.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "ui/menu/MenuBase.h"

class QuestionPanel : public MenuBase {
 public:
  static constexpr const char* DefaultYesText = "0099";
  static constexpr const char* DefaultNoText = "0098";
  static constexpr const char* PanelName = "Panel_Question";
  static constexpr const char* YesButton = "ButtonYes";
  static constexpr const char* NoButton = "ButtonNo";

  struct Question {
    std::string text;  // shown as it stands, not localised
    std::string yesText;  // the key or text the button shows
    std::string noText;
    std::function<void()> onYes;
    std::function<void()> onNo;
    float closeAfterSeconds = -1;  // 0 or less: no automatic close
  };

  std::function<void()> OnYesClicked;
  std::function<void()> OnNoClicked;
  platform::Ref<platform::UILabel> _labelQuestion;
  platform::Ref<platform::UILabel> _labelButtonYes;
  platform::Ref<platform::UILabel> _labelButtonNo;

  static void Show(const std::string& text, const std::string& yesText = {}, const std::string& noText = {},
                   std::function<void()> onYes = nullptr, std::function<void()> onNo = nullptr,
                   float closeAfterSeconds = -1);
  static const std::vector<Question>& Questions();
  static void ResetForTests();
  // The panel resource: the question label and the yes and no buttons bound to this panel.
  static void BuildResource(platform::GameObject& root);

  void OnPressYes();
  void OnPressNo();

  MenuType Type() const override { return MenuType::Question; }

 protected:
  void OnShow() override;
};
