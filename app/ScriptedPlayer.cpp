#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "bots/training/TrainingSceneController.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "ui/EnterNamePanel.h"
#include "ui/PrivacyPolicyPanel.h"
#include "ui/QuestionPanel.h"
#include "rewards/OffersManager.h"
#include "ui/TaskPanel.h"
#include "ui/RespawnPanel.h"
#include "ui/SocialServicePanel.h"

namespace {

// The panel of a new level (after a match that reached one) and its button.
constexpr std::string_view kLevelUpPanel = "Panel_NewLevel";
constexpr std::string_view kLevelUpClose = "ButtonClose";

// The daily gift's pack details and the task panel that opens by itself on a new marathon day.
constexpr std::string_view kPackPanel = "Panel_OfferPack";
constexpr std::string_view kTaskPanel = "Panel_Task";
constexpr std::string_view kOffersPanel = "Panel_Offers";
constexpr std::string_view kPrizePanel = "Panel_GetPrize";
// How long after the daily gift its prize screen may take to show (and to go through its prizes).
constexpr int kGiftPrizeFrames = 10 * 60;
constexpr std::string_view kPanelClose = "ButtonClose";

// The path ends in "/<panel>/<widget>" (matched in place: every widget is tried every frame).
bool EndsWith(std::string_view path, std::string_view panel, std::string_view widget) {
  if (path.size() < panel.size() + widget.size() + 2 || !path.ends_with(widget)) return false;
  path.remove_suffix(widget.size());
  if (!path.ends_with('/')) return false;
  path.remove_suffix(1);
  if (!path.ends_with(panel)) return false;
  path.remove_suffix(panel.size());
  return path.ends_with('/');
}

// Every "<panel>/<widget>" a rule of Act answers: only these widgets are watched on the screen.
// A rule added there is added here.
constexpr std::pair<std::string_view, std::string_view> kAnswered[] = {
    {PrivacyPolicyPanel::PanelName, PrivacyPolicyPanel::AcceptButton},
    {QuestionPanel::PanelName, QuestionPanel::NoButton},
    {RespawnPanel::PanelName, RespawnPanel::RespawnButton},
    {kPackPanel, kPanelClose},
    {kPrizePanel, kPanelClose},
    {kTaskPanel, kPanelClose},
    {kOffersPanel, kPanelClose},
    {SocialServicePanel::PanelName, SocialServicePanel::CloseButton},
    {kLevelUpPanel, kLevelUpClose},
    {EnterNamePanel::PanelName, EnterNamePanel::InputName},
};

bool Answered(std::string_view path) {
  return std::any_of(std::begin(kAnswered), std::end(kAnswered),
                     [path](const auto& widget) { return EndsWith(path, widget.first, widget.second); });
}

std::string_view ParentPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(std::string name) : name_(std::move(name)), answerable_(Answered) {}

// The question panel around `buttonPath` shows the training question's text.
bool ScriptedPlayer::AsksForTraining(std::string_view buttonPath) {
  const std::string_view panel = ParentPath(buttonPath);
  const std::string question = platform::Localization::Get(Training::TrainingSceneController::AskForTrainingKey);
  bool asks = false;
  platform::UI::VisitScreen([&](const platform::UIBehaviour& widget, const std::string& path, int) {
    asks = asks || (path.starts_with(panel) && widget.DumpValue().find(question) != std::string::npos);
  });
  return asks;
}

std::string ScriptedPlayer::Widget::Value() const { return ui->DumpValue(); }

void ScriptedPlayer::ReadScreen(std::vector<Widget>& screen) {
  size_t count = 0;
  answerable_.Visit([&](const platform::UIBehaviour& widget, const std::string& path, int) {
    if (count == screen.size()) screen.emplace_back();
    screen[count].path = path;
    screen[count].ui = &widget;
    ++count;
  });
  screen.resize(count);
}

bool ScriptedPlayer::SeenBefore(const std::string& path) const {
  return std::find(lastSeen_.begin(), lastSeen_.end(), path) != lastSeen_.end();
}

void ScriptedPlayer::Record(std::string action) {
  platform::Log::Info("player: {}", action);
  actions_.push_back(std::move(action));
}

bool ScriptedPlayer::Act(const std::vector<Widget>& screen) {
  for (const Widget& widget : screen) {
    if (!SeenBefore(widget.path)) continue;
    const std::string& path = widget.path;
    if (EndsWith(path, PrivacyPolicyPanel::PanelName, PrivacyPolicyPanel::AcceptButton)) {
      if (platform::UI::Click(path)) Record("accepts the privacy policy");
      return true;
    }
    if (acceptTraining_ && EndsWith(path, QuestionPanel::PanelName, QuestionPanel::NoButton) &&
        AsksForTraining(path)) {
      const std::string yes = std::string(ParentPath(path)) + "/" + QuestionPanel::YesButton;
      if (platform::UI::Click(yes)) Record("answers yes to the training question");
      return true;
    }
    if (EndsWith(path, QuestionPanel::PanelName, QuestionPanel::NoButton)) {
      if (platform::UI::Click(path)) Record("answers no to the question");
      return true;
    }
    // Shot down: respawn as soon as the countdown lets the button work.
    if (EndsWith(path, RespawnPanel::PanelName, RespawnPanel::RespawnButton) && widget.Value() == "enabled") {
      if (platform::UI::Click(path)) Record("presses respawn");
      return true;
    }
    if (EndsWith(path, kPackPanel, kPanelClose)) {
      if (platform::UI::Click(path)) Record("takes the daily gift");
      giftPrizeFrames_ = kGiftPrizeFrames;
      return true;
    }
    // Closing the daily gift shows its prizes on the prize screen.
    if (giftPrizeFrames_ > 0 && EndsWith(path, kPrizePanel, kPanelClose)) {
      if (platform::UI::Click(path)) Record("taps the daily gift's prize screen");
      return true;
    }
    if (!closedTaskPanel_ && TaskPanel::_isShownMarathonNewDay && EndsWith(path, kTaskPanel, kPanelClose)) {
      closedTaskPanel_ = true;
      if (platform::UI::Click(path)) Record("closes the task panel that opened by itself");
      return true;
    }
    // The offers panel the garage opened by itself: the player looks and closes it.
    if (closedOffersPanels_ < OffersManager::AutoOpens() && EndsWith(path, kOffersPanel, kPanelClose)) {
      closedOffersPanels_ = OffersManager::AutoOpens();
      if (platform::UI::Click(path)) Record("closes the offers panel that opened by itself");
      return true;
    }
    // The daily games-service prompt: this player does not sign in.
    if (EndsWith(path, SocialServicePanel::PanelName, SocialServicePanel::CloseButton)) {
      if (platform::UI::Click(path)) Record("declines the games-service prompt");
      return true;
    }
    if (EndsWith(path, kLevelUpPanel, kLevelUpClose)) {
      if (platform::UI::Click(path)) Record("closes the new level's panel");
      return true;
    }
    if (EndsWith(path, EnterNamePanel::PanelName, EnterNamePanel::InputName)) {
      // The panel proposes a name: the player types its own over it.
      if (widget.Value() != "\"" + name_ + "\"") {
        if (platform::UI::Type(path, name_)) Record("types the name " + name_);
        return true;
      }
      const std::string ok = std::string(ParentPath(path)) + "/" + EnterNamePanel::OkButton;
      if (platform::UI::Click(ok)) Record("confirms the name");
      return true;
    }
  }
  return false;
}

void ScriptedPlayer::Frame() {
  if (giftPrizeFrames_ > 0) --giftPrizeFrames_;
  ReadScreen(screen_);
  const bool acted = Act(screen_);
  const bool asked = std::any_of(screen_.begin(), screen_.end(), [](const Widget& w) {
    return EndsWith(w.path, PrivacyPolicyPanel::PanelName, PrivacyPolicyPanel::AcceptButton) ||
           EndsWith(w.path, QuestionPanel::PanelName, QuestionPanel::NoButton) ||
           EndsWith(w.path, EnterNamePanel::PanelName, EnterNamePanel::InputName);
  });
  idleFrames_ = acted || asked ? 0 : idleFrames_ + 1;
  lastSeen_.resize(screen_.size());
  for (size_t i = 0; i < screen_.size(); ++i) lastSeen_[i] = screen_[i].path;
}
