#include "ui/QuestionPanel.h"

#include "core/CoreReset.h"

#include <utility>

#include "core/ServiceCallLog.h"

namespace {
std::vector<QuestionPanel::Question>& Storage() {
  static std::vector<QuestionPanel::Question> questions;
  return questions;
}
}  // namespace

void QuestionPanel::Show(const std::string& text, const std::string& yesText, const std::string& noText,
                         std::function<void()> onYes, std::function<void()> onNo, float closeAfterSeconds) {
  ServiceCallLog::Record("QuestionPanel.Show", text);
  Storage().push_back(Question{text, yesText.empty() ? DefaultYesText : yesText, noText.empty() ? DefaultNoText : noText,
                               std::move(onYes), std::move(onNo), closeAfterSeconds});
}

const std::vector<QuestionPanel::Question>& QuestionPanel::Questions() { return Storage(); }

void QuestionPanel::ResetForTests() { Storage().clear(); }

namespace {
const bool registeredQuestionPanel = CoreReset::Register(&QuestionPanel::ResetForTests);
}
