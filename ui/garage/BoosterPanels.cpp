/*
 * Feeds the booster menu and the garage countdown from the one booster held by the date manager.
 * Both components subscribe Init to the booster's update event in Start and also call it directly,
 * so the first display does not wait for a notice, and both unsubscribe in OnDestroy. The menu
 * runs its own polling task against the booster's deadline, while the widget hands its label to
 * the date manager.
 */
#include "ui/garage/BoosterPanels.h"

#include <cmath>
#include <memory>

#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/TimeCounter.h"
#include "platform/log/Log.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextFormat.h"
#include "rewards/QuelBaff.h"
#include "ui/MenuPanelFactory.h"

// Points into the date manager itself, so fetch it anew for each use instead of keeping it.
QuelBaff* SharedBooster() {
  platform::Ref<DateManager> manager = DateManager::Instance();
  return manager ? &manager->BoosterOfVorpity : nullptr;
}

namespace {

bool BoosterActive() {
  const QuelBaff* booster = SharedBooster();
  return booster && booster->Activ();
}

// The first counter of the booster's type, or null without a manager or such a counter.
std::shared_ptr<const TimeCounter> BoosterDeadline() {
  platform::Ref<DateManager> manager = DateManager::Instance();
  if (!manager) return nullptr;
  for (const auto& counter : manager->Counters())
    if (counter->type == TimeCounterType::QuelBaff) return counter;
  return nullptr;
}

// "hh:mm:ss" with whole hours beyond a day.
std::string TimeLeft(const TimeSpan& left) {
  // Total hours, not the hour of the day: 1 day, 2 hours and 5 minutes gives "26:05:00".
  const auto hours = static_cast<int64_t>(std::floor(left.TotalHours()));
  return platform::TextFormat::Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
}

}  // namespace

void QuelBaffPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<QuelBaffPanel>();
  panel->_mainText = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "MainText", ""));
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self = platform::Ref<QuelBaffPanel>(panel)] {
    if (self) self->Close();
  });
}

void QuelBaffPanel::Start() {
  QuelBaff::onQuelBaffUpdate += {this, &QuelBaffPanel::Init};
  Init();
}

void QuelBaffPanel::OnDestroy() {
  QuelBaff::onQuelBaffUpdate -= {this, &QuelBaffPanel::Init};
}

void QuelBaffPanel::Init() {
  if (!BoosterActive()) {
    Close();
    return;
  }
  // The old loop has to end first, or two tasks would write the same label, one of them with
  // outdated amounts.
  StopTask(timerStarted);
  const QuelBaff* booster = SharedBooster();
  timerStarted = StartTask(TimerUpdate(booster->BoosterGold(), booster->BoosterExp()));
}

platform::Task QuelBaffPanel::TimerUpdate(int32_t gold, int32_t exp) {
  // Looked up once per task and kept alive by the shared pointer across the waits; a replaced
  // counter is picked up when Init restarts the task.
  const std::shared_ptr<const TimeCounter> deadline = BoosterDeadline();
  for (;;) {
    // Under two seconds left the menu closes rather than show a countdown about to end.
    const bool lasting = BoosterActive() && deadline &&
                         deadline->dateEnd >= GetServerDateTime::dtm.AddSeconds(2);
    if (!lasting) break;
    const std::string left = "[ffffff]" + TimeLeft(deadline->dateEnd - GetServerDateTime::dtm) + "[aaaaaa]";
    if (_mainText) _mainText->SetText(platform::Localization::Format(TextKey, left, gold, exp));
    co_await platform::WaitForSeconds(RefreshSeconds);
  }
  Close();
}

void QuelBaffWidget::Start() {
  QuelBaff::onQuelBaffUpdate += {this, &QuelBaffWidget::Init};
  Init();
}

void QuelBaffWidget::OnDestroy() { QuelBaff::onQuelBaffUpdate -= {this, &QuelBaffWidget::Init}; }

void QuelBaffWidget::ReactivateBooster() {
  if (!deactivateWhen) return;
  const bool active = BoosterActive();
  deactivateWhen->isActiv = active;
  if (deactivateWhen->forDeactivate) deactivateWhen->forDeactivate->SetActive(active);
}

void QuelBaffWidget::Init() {
  // Comes before the check, so that a booster that has run out also hides the widget.
  ReactivateBooster();
  if (!BoosterActive()) return;
  platform::Ref<DateManager> manager = DateManager::Instance();
  if (manager && timer) manager->WriteTimerOnLabel(timer.Get(), TimeCounterType::QuelBaff);
}
