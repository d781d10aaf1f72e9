#include "app/BattleEntryRoad.h"

#include <sstream>

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "ui/battle/ModeSelectPanel.h"
#include "ui/battle/QuickBattlePanel.h"
#include "ui/battle/SelectRoomPanel.h"

namespace {

using UI::BattleMode::ModeSelectPanel;
using UI::Menu::SelectRoom::SelectRoomPanel;

// A panel that does not show within this many frames of the press that opens it never will.
constexpr int kStepFrames = 300;
// Game seconds between presses of the room list's refresh button.
constexpr double kRefreshSeconds = 2.0;

std::string Join(std::string_view panel, std::string_view widget) { return std::string(panel) + "/" + std::string(widget); }

const char* QuickButton(GameMode mode) {
  switch (mode) {
    case GameMode::Battle_Royale: return QuickBattlePanel::BattleRoyaleButton;
    case GameMode::Arena: return QuickBattlePanel::ArenaButton;
    case GameMode::Bot_Death_Match: return QuickBattlePanel::BotDeathmatchButton;
    default: return nullptr;
  }
}

}  // namespace

BattleEntryRoad::BattleEntryRoad(GameMode mode, bool byRoomList) : mode_(mode), byRoomList_(byRoomList && ListedMode(mode)) {}

bool BattleEntryRoad::ListedMode(GameMode mode) {
  return mode == GameMode::Team_Battle || mode == GameMode::Death_Match || mode == GameMode::Capture_Point;
}

std::string BattleEntryRoad::OnScreen(std::string_view suffix) {
  const std::string tail = "/" + std::string(suffix);
  std::istringstream lines(platform::UI::Dump());
  std::string line;
  // "<indent><Kind> <path>[ <value>]"; a path may hold spaces ("UI Root/..."), so the path is
  // what runs from after the kind to the end of the suffix.
  while (std::getline(lines, line)) {
    const size_t start = line.find_first_not_of(' ');
    const size_t kindEnd = start == std::string::npos ? std::string::npos : line.find(' ', start);
    if (kindEnd == std::string::npos) continue;
    const std::string_view rest = std::string_view(line).substr(kindEnd + 1);
    for (size_t at = rest.find(tail); at != std::string_view::npos; at = rest.find(tail, at + 1)) {
      const size_t end = at + tail.size();
      if (end == rest.size() || rest[end] == ' ') return std::string(rest.substr(0, end));
    }
  }
  return {};
}

bool BattleEntryRoad::Press(std::string_view suffix, const std::string& action) {
  const std::string path = OnScreen(suffix);
  if (path.empty() || !platform::UI::Click(path)) return false;
  platform::Log::Info("player: {}", action);
  ++step_;
  framesOnStep_ = 0;
  return true;
}

BattleEntryRoad::Result BattleEntryRoad::Frame() {
  if (++framesOnStep_ > kStepFrames) {
    platform::Log::Error("player: the battle entry stopped at step {}", step_);
    return Result::Failed;
  }
  if (const char* quick = QuickButton(mode_)) {
    if (step_ == 0) Press("MainScreen/Main/ButtonQuickBattle", "presses the quick battle button");
    else if (step_ == 1) Press(Join(QuickBattlePanel::PanelName, quick), std::string("presses ") + quick);
    return step_ >= 2 ? Result::Asked : Result::Working;
  }
  const std::string panel = ModeSelectPanel::PanelName;
  const std::string modeButton = "Mode_" + std::to_string(static_cast<int>(mode_));
  switch (step_) {
    case 0:
      Press("MainScreen/Main/ButtonBattle", "presses the battle button");
      return Result::Working;
    case 1: {
      // A mode already selected (the panel's default) cannot be pressed again.
      const std::string path = OnScreen(Join(panel, std::string(ModeSelectPanel::ModesName) + "/" + modeButton));
      if (path.empty()) return Result::Working;
      if (ModeSelectPanel::selectedMode == mode_ || platform::UI::Click(path)) {
        platform::Log::Info("player: picks the mode {}", static_cast<int>(mode_));
        ++step_;
        framesOnStep_ = 0;
      }
      return Result::Working;
    }
    case 2: {
      if (byRoomList_) {
        // The selected mode tile carries its own room-list button.
        Press(Join(panel, std::string(ModeSelectPanel::ModesName) + "/" + modeButton + "/" + ModeSelectPanel::RoomsButton),
              "opens the room list");
        return Result::Working;
      }
      // Deathmatch rooms are played on maps players built.
      const char* entry = mode_ == GameMode::Death_Match ? ModeSelectPanel::RANDOM_CUSTOM : ModeSelectPanel::RANDOM;
      const std::string path = OnScreen(Join(panel, std::string(ModeSelectPanel::MapsName) + "/" + entry));
      if (path.empty()) return Result::Working;
      platform::UI::Click(path);  // refused when the entry is already the selected one
      platform::Log::Info("player: picks the map entry {}", entry);
      ++step_;
      framesOnStep_ = 0;
      return Result::Working;
    }
    case 3:
      if (byRoomList_) {
        const std::string list = SelectRoomPanel::PanelName;
        if (Press(Join(list, std::string(SelectRoomPanel::GridName) + "/" + SelectRoomPanel::SlotPrefix + "1"),
                  "joins the first room of the room list")) {
          return Result::Asked;
        }
        const double now = platform::Time::GameTimeAsDouble();
        if (now - lastRefresh_ >= kRefreshSeconds && !OnScreen(Join(list, SelectRoomPanel::RefreshButton)).empty()) {
          platform::UI::Click(OnScreen(Join(list, SelectRoomPanel::RefreshButton)));
          lastRefresh_ = now;
        }
        // Waiting for the main player's room may take longer than a panel's opening.
        framesOnStep_ = 0;
        return Result::Working;
      }
      return Press(Join(panel, ModeSelectPanel::BattleButton), "presses the panel's battle button") ? Result::Asked
                                                                                                  : Result::Working;
    default:
      return Result::Asked;
  }
}
