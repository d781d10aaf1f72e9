#pragma once
// The shared yes/no panel. Stand-in: each question is kept, so tests can answer it, and shown
// as widgets (the text, a yes and a no button) that a player answers; either answer closes it.
#include <functional>
#include <string>
#include <vector>

class QuestionPanel {
 public:
  static constexpr const char* DefaultYesText = "0099";
  static constexpr const char* DefaultNoText = "0098";
  static constexpr const char* PanelName = "PanelQuestion";
  static constexpr const char* YesButton = "ButtonYes";
  static constexpr const char* NoButton = "ButtonNo";

  struct Question {
    std::string text;  // shown as it stands, not localised
    std::string yesText;
    std::string noText;
    std::function<void()> onYes;
    std::function<void()> onNo;
    float closeAfterSeconds = -1;  // -1: no automatic close
  };

  // Empty button texts keep the default texts.
  static void Show(const std::string& text, const std::string& yesText, const std::string& noText,
                   std::function<void()> onYes, std::function<void()> onNo, float closeAfterSeconds = -1);
  static const std::vector<Question>& Questions();
  static void ResetForTests();
};
