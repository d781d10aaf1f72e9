/*
 * Shows static health figures and log lines on the labels of the read-out that woke last. Update
 * redraws the figures each time, while AddLog redraws the log at once through the registered
 * instance.
 */
#include "ui/InfoHP.h"

#include <fmt/format.h>

#include "platform/data/Rounding.h"
#include "platform/ui/UILabel.h"

namespace {
int Whole(float value) { return platform::Rounding::RoundToInt(value); }
}  // namespace

void InfoHP::Awake() {
  instance = platform::Ref<InfoHP>(this);
  if (labelLogger) labelLogger->SetText("");
}

void InfoHP::OnDestroy() {
  // A newer read-out may have registered since, and its entry must survive this one's end.
  if (instance.Get() == this) instance = {};
}

std::string InfoHP::HealthText() {
  return fmt::format("HP: {}/{}\nAP: {}/{}", Whole(hp), Whole(hpMax), Whole(ap), Whole(apMax));
}

void InfoHP::Update() {
  if (label) label->SetText(HealthText());
}

void InfoHP::AddLog(std::string_view text) {
  InfoHP* shown = instance.Get();
  if (!shown) return;
  logs.emplace_back(text);
  std::string joined;
  // With eight entries the loop starts at index 2; testing the size first keeps the unsigned
  // subtraction from wrapping.
  for (size_t i = logs.size() > ShownLogs ? logs.size() - ShownLogs : 0; i < logs.size(); ++i) joined += "\n" + logs[i];
  if (shown->labelLogger) shown->labelLogger->SetText(joined);
}

void InfoHP::ResetForTests() {
  hp = hpMax = ap = apMax = 0;
  logs.clear();
  instance = {};
}
