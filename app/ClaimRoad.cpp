/*
 * Runs the claim road frame by frame and hands parts of it to smaller steps. The chest step goes
 * first, inside InGarage; then the road itself works through the task list, switching between
 * InTasks and Revealing as prizes appear; after a wait for the grants it runs the upgrade and
 * offer steps. The profile is read at the first frame and again after the offer, so the difference
 * covers everything in between. The gift watcher runs beside all of this, and Print joins the
 * reports of the parts.
 */
#include "app/ClaimRoad.h"

#include <algorithm>
#include <sstream>

#include "app/ScreenPaths.h"
#include "platform/log/Log.h"
#include "platform/ui/UI.h"
#include "rewards/PrizeManager.h"
#include "ui/PanelGetPrize.h"

namespace {

constexpr const char* kTasksButton = "GarageUI/MainScreen/Main/ButtonTasks";
constexpr const char* kTaskPanel = "/Panel_Task/";
constexpr const char* kRevealPanel = "/Panel_GetPrize/";
// Frames a step may take before the road gives up on it; frames between two taps.
constexpr int kStateFrameCap = 60 * 60;
constexpr int kTapFrames = 20;

// "Main_5" of ".../Panel_Task/Rows/Main_5/ButtonTake".
std::string RowOf(const std::string& path) {
  // A path without a slash has no row to cut out and comes back whole.
  const size_t end = path.rfind('/');
  const size_t start = end == std::string::npos ? std::string::npos : path.rfind('/', end - 1);
  return start == std::string::npos ? path : path.substr(start + 1, end - start - 1);
}

}  // namespace

// Clears the frame count and restarts the tap pause together, so a new state neither inherits the
// time of the last one nor taps at once.
void ClaimRoad::SetState(State state) {
  state_ = state;
  framesInState_ = 0;
  waitFrames_ = kTapFrames;
}

void ClaimRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: claim: {}", why);
  SetState(State::Failed);
}

// True means the reveal is still on screen, even when the pause allows no tap yet, so callers stop
// there and touch nothing beneath it.
bool ClaimRoad::TapReveal() {
  if (!HasPanel(ScreenPaths(), kRevealPanel)) return false;
  if (waitFrames_ > 0) return true;
  TapPrizeReveal();
  waitFrames_ = kTapFrames;
  return true;
}

void ClaimRoad::Frame(bool garageSettled) {
  if (Finished()) return;
  // Comes before the road's own taps in the frame, and its first call fixes which achievements
  // count as old.
  gifts_.Watch(ScreenPaths());
  // Taken before the chest step can spend keys, so that cost shows up between the two profiles.
  if (!noted_) {
    before_ = MatchFinish::ReadProfile();
    noted_ = true;
  }
  if (waitFrames_ > 0) --waitFrames_;
  if (++framesInState_ > kStateFrameCap) {
    Fail("stuck");
    return;
  }
  switch (state_) {
    case State::InGarage:
      // A chest step that fails also returns true here: the road goes on with the tasks, and
      // Failed still reports the failure through chestStep_.
      if (!chestStep_.Frame(garageSettled)) return;  // a chest first
      // The garage may reveal the offer-wall rewards by itself first.
      if (TapReveal()) return;
      if (!garageSettled) return;
      if (!platform::UI::Click(kTasksButton)) {
        Fail("no tasks button in the garage");
        return;
      }
      platform::Log::Info("player: claim: opens the task list");
      SetState(State::OpeningTasks);
      return;
    case State::OpeningTasks:
      if (HasPanel(ScreenPaths(), kTaskPanel)) SetState(State::InTasks);
      return;
    case State::InTasks: {
      if (waitFrames_ > 0) return;
      const std::vector<std::string> paths = ScreenPaths();
      if (HasPanel(paths, kRevealPanel)) {
        SetState(State::Revealing);
        return;
      }
      // Ready rewards go before links. One button is tapped per pass and the list is read afresh
      // 20 frames later, so a reward that a link has made ready is picked up by the next pass.
      if (const std::string take = FirstPath(paths, kTaskPanel, "/ButtonTake"); !take.empty()) {
        taken_.push_back(RowOf(take));
        platform::Log::Info("player: claim: takes the reward of {}", RowOf(take));
        platform::UI::Click(take);
        waitFrames_ = kTapFrames;
        return;
      }
      for (const std::string& path : paths) {
        if (path.find(kTaskPanel) == std::string::npos || !path.ends_with("/ButtonGo")) continue;
        // Each row's link is followed once. Without this a go button that stays on screen would be
        // tapped again and again and the list would never be closed.
        if (std::find(completed_.begin(), completed_.end(), RowOf(path)) != completed_.end()) continue;
        completed_.push_back(RowOf(path));
        platform::Log::Info("player: claim: follows the link of {}", RowOf(path));
        platform::UI::Click(path);
        waitFrames_ = kTapFrames;
        return;
      }
      // Reached when no reward is ready and no link is left to follow.
      const std::string close = FirstPath(paths, kTaskPanel, "/ButtonClose");
      if (close.empty() || !platform::UI::Click(close)) {
        Fail("no close button on the task list");
        return;
      }
      platform::Log::Info("player: claim: closes the task list");
      SetState(State::Saving);
      return;
    }
    case State::Revealing:
      // Back to the list, not onwards, since more rewards may be waiting there.
      if (!TapReveal()) SetState(State::InTasks);
      return;
    case State::Saving:
      if (TapReveal()) return;  // a block's prize shows a few seconds after its third reward
      // Waits for at least 240 frames in this state and a settled garage. Frames spent tapping a
      // late reveal count too.
      if (!garageSettled || framesInState_ < 4 * 60) return;
      SetState(State::Upgrading);
      return;
    case State::Upgrading:
      // A timed upgrade of an owned gun; the profile is read once it has been paid.
      framesInState_ = 0;
      // The road's own count is held at zero here because the step has a cap for each of its
      // states; together they may last longer than the road's single cap.
      upgrade_.Frame(garageSettled);
      if (!upgrade_.Finished()) return;
      if (upgrade_.Failed()) {
        Fail("the upgrade step failed");
        return;
      }
      SetState(State::BuyingOffer);
      return;
    case State::BuyingOffer:
      // One offer of the offers panel, bought through the store.
      framesInState_ = 0;
      offer_.Frame(garageSettled);
      if (!offer_.Finished()) return;
      if (offer_.Failed()) {
        Fail("the offer step failed");
        return;
      }
      // Read after both the upgrade and the offer, so their costs and grants are included.
      after_ = MatchFinish::ReadProfile();
      SetState(State::Done);
      return;
    default:
      return;
  }
}

void ClaimRoad::Print(std::ostream& out) const {
  out << "client: claim: " << (state_ == State::Done ? "done" : state_ == State::Failed ? "failed: " + failure_ : "not finished")
      << ", " << taken_.size() << " reward(s) taken";
  for (const std::string& row : taken_) out << ' ' << row;
  out << '\n';
  // Read from the reveal panel's own list, the same one the chest step copies its prizes from.
  for (const PrizeItem& prize : PanelGetPrize::Revealed()) {
    out << "client: claim: prize " << PrizeManager::GetLocalizedTitle(prize.type, prize.itemKey) << " ("
        << static_cast<int>(prize.type) << (prize.itemKey.empty() ? "" : " " + prize.itemKey) << ") x" << prize.count << '\n';
  }
  chestStep_.Print(out);
  out << "client: claim: before " << MatchFinish::Format(before_) << '\n';
  // after_ is filled just before Done, so in other states there is no second profile to print.
  if (state_ == State::Done) out << "client: claim: after " << MatchFinish::Format(after_) << '\n';
  upgrade_.Print(out);
  offer_.Print(out);
  gifts_.Print(out);
}
