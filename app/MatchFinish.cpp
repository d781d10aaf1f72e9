/*
 * Follows the end of a match from the finish screen back to the garage and keeps what it paid for
 * the closing report. Frame drives a state machine, Playing, OnFinishScreen, Leaving, Done, taking
 * at most one step per call, with since_ holding the game time of the last step or retry. The flag
 * royale_, settled on leaving Playing, decides which panel is watched, read and closed afterwards.
 * Results are noted before the screen is closed, the profile only once the garage has settled, and
 * Print writes whichever parts were gathered.
 */
#include "app/MatchFinish.h"

#include <fmt/format.h>

#include "app/BattleEntryRoad.h"

#include "match/RatingController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/modes/RewardCalculator.h"
#include "platform/log/Log.h"
#include "platform/object/Listed.h"
#include "platform/object/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "rooms/ModeController.h"
#include "server/storage.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserStatistic.h"
#include "server/userdata/currency/Currency.h"
#include "ui/ExitBattlePanel.h"
#include "ui/PanelAdsReminder.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelBattleRoyale.h"
#include "ui/finish/FinishPanelCommon.h"
#include "ui/finish/FinishPanelPlayerBlock.h"
#include "ui/finish/FinishPanelPlayerList.h"

namespace {
const char* ResultName(MatchResult result) {
  switch (result) {
    case MatchResult::Win: return "win";
    case MatchResult::Lose: return "loss";
    case MatchResult::Draw: return "draw";
    case MatchResult::Leave: return "left";
  }
  return "";
}

std::string Scene() { return platform::SceneManager::GetActiveScene().Name(); }
double Now() { return platform::Time::GameTimeAsDouble(); }
}  // namespace

MatchFinish::Profile MatchFinish::ReadProfile() {
  using DataTransfer::UserData;
  Profile p;
  p.level = UserData::Level;
  p.experience = UserData::Score;
  p.coins = UserData::Coins;
  p.gems = UserData::Energy;
  p.keys = UserData::Keys;
  p.upgradePoints = Currency::UpgradePoints()->GetUserBalance();
  // The rating matchmaking and the room's "Rate" use once the rating is in play (a new
  // player's is set from the start ratings then); the stored one before.
  p.rating = RatingController::Exists() ? RatingController::Instance().PlayerRating() : int(UserData::Rate);
  p.royaleTags = Currency::RoyaleTags()->GetUserBalance();
  p.wins = DataTransfer::UserStatistic::Wins;
  return p;
}

std::string MatchFinish::Format(const Profile& p) {
  return fmt::format(
      "level {}, experience {}, {} coins, {} gems, {} keys, {} Royale Tags, {} upgrade points, rating {}, {} wins",
      p.level, p.experience, p.coins, p.gems, p.keys, p.royaleTags, p.upgradePoints, p.rating, p.wins);
}

// The panel must also be active in the hierarchy: one that is listed but hidden does not count as
// the end of the match.
bool MatchFinish::RoyalePanelShown() {
  const auto* panel = platform::Listed<FinishPanelBattleRoyale>::First();
  return panel && panel->GetGameObject().ActiveInHierarchy();
}

bool MatchFinish::OnFinishScreen() const {
  return royale_ ? RoyalePanelShown() : Scene() == storage::Scene::FINISH_BATTLE;
}

// Restarts the clock as well, so the waits in Frame count from entry into the state.
void MatchFinish::SetState(State state) {
  state_ = state;
  since_ = Now();
}

// The table as the finish screen ranks it, each row's coins by its own side's result.
void MatchFinish::NoteResults() {
  result_ = ResultName(BattleResults::MatchResult);
  // Sorted as a copy, which leaves the shared list in its own order; a missing list gives an empty
  // table.
  std::vector<VirtualPlayer> players = BattleResults::Players ? *BattleResults::Players : std::vector<VirtualPlayer>{};
  FinishPanelPlayerList::Sort(players);
  const int ownTeam = FinishPanelPlayerList::OwnTeam();
  auto* panel = platform::Listed<FinishPanelCommon>::First();
  int place = 1;
  for (const VirtualPlayer& p : players) {
    // MatchResult is the own side's, so in team modes it is turned round for the others: after a
    // win their rows are paid as a loss, after a loss or a leave as a win. A draw, or a mode
    // without teams, gives each row the same result.
    MatchResult rowResult = BattleResults::MatchResult;
    if (ModeController::isTeamMode && p.Team != ownTeam && rowResult != MatchResult::Draw)
      rowResult = rowResult == MatchResult::Win ? MatchResult::Lose : MatchResult::Win;
    ResultLine line{place++, p.Nickname, p.Team, p.Kills, p.Deaths, p.Exp, RewardCalculator::GetTotalExp(rowResult, p.Exp),
                    RewardCalculator::GetTotalCoins(rowResult, p.Exp), FinishPanelPlayerBlock::IsMyPlayer(p.userId)};
    // The own row takes the panel's figures over the calculated ones, so it agrees with the
    // credited line.
    if (line.own && panel) {
      line.experience = panel->exp();
      line.coins = panel->coins();
    }
    results_.push_back(std::move(line));
  }
  if (panel) {
    rewards_ = fmt::format("experience {}, coins {}, upgrade points {}, keys {}, build modules {}", panel->exp(),
                           panel->coins(), panel->upgradePoints(), panel->keys(), panel->buildModules());
  }
}

// The own line of the battle-royale panel: the result, and the Royale Tags it credited.
void MatchFinish::NoteRoyaleResult() {
  const std::optional<MatchResult> result = BattleRoyaleController::Result();
  // With no result from the controller the match counts as a loss; with no controller, reward and
  // place are 0.
  result_ = result ? ResultName(*result) : "loss";
  const BattleRoyaleController* controller = BattleRoyaleController::instance.Get();
  royaleReward_ = controller ? controller->Reward().reward : 0;
  rewards_ = fmt::format("Royale Tags {} for place {}", *royaleReward_, controller ? controller->myPlace : 0);
}

void MatchFinish::NoteLeftEarly() {
  // Once the finish screen has been seen, its result stands and the running wait is not restarted.
  if (state_ != State::Playing) return;
  result_ = "match left while it ran";
  SetState(State::Leaving);
}

void MatchFinish::Frame(bool garageSettled) {
  switch (state_) {
    case State::Playing:
      // Read anew on each frame until the match ends, then kept: later states depend on it even
      // after the panel has gone.
      royale_ = RoyalePanelShown();
      if (!royale_ && Scene() != storage::Scene::FINISH_BATTLE) return;
      SetState(State::OnFinishScreen);
      return;
    case State::OnFinishScreen:
      // The results are read after this wait and before the click, while the panel can still be
      // found.
      if (Now() - since_ < kViewSeconds) return;
      if (royale_) {
        NoteRoyaleResult();
      } else {
        NoteResults();
      }
      platform::Log::Info("player: the match ended, a {}; closes the finish screen", result_);
      if (!platform::UI::Click(royale_ ? RoyaleCloseButtonPath : CloseButtonPath))
        platform::Log::Warning("player: no close button on the finish screen");
      // Moves on even when the click failed; the Leaving state tries again if the finish screen
      // stays up.
      SetState(State::Leaving);
      return;
    case State::Leaving:
      if (Scene() == storage::Scene::GARAGE_PLAYER) {
        // The profile waits for the settled garage, so after_ is not read on arrival.
        if (!garageSettled) return;
        after_ = ReadProfile();
        platform::Log::Info("player: back in the garage with the rewards credited");
        SetState(State::Done);
      } else if (OnFinishScreen() && Now() - since_ >= kReminderSeconds) {
        // The video reminder came up over the finish screen: closing it leaves the battle.
        platform::Log::Info("player: closes the video reminder");
        const std::string path =
            BattleEntryRoad::OnScreen(std::string(PanelAdsReminder::PanelName) + "/" + PanelAdsReminder::CloseButton);
        // With no reminder button to click, or a click that fails, the battle is left directly.
        if (path.empty() || !platform::UI::Click(path)) ExitBattlePanel::ExitBattle();
        // Spaces the attempts at least kReminderSeconds apart instead of repeating them on each
        // frame.
        since_ = Now();
      }
      return;
    case State::Done:
      return;
  }
}

void MatchFinish::Print(std::ostream& out) const {
  // An empty result_ means no ending was noted, so the table is skipped too; a match left early
  // has a result but no rows.
  if (!result_.empty()) {
    out << "client: result: " << result_ << (rewards_.empty() ? "" : "; credited " + rewards_) << '\n';
    if (!results_.empty())
      out << fmt::format("client: {:>5}  {:<16} {:>4} {:>5} {:>6} {:>5} {:>10} {:>5}\n", "place", "name", "side",
                         "kills", "deaths", "score", "experience", "coins");
    for (const ResultLine& line : results_)
      out << fmt::format("client: {:>5}  {:<16} {:>4} {:>5} {:>6} {:>5} {:>10} {:>5}{}\n", line.place, line.name,
                         line.team, line.kills, line.deaths, line.score, line.experience, line.coins,
                         line.own ? "  (me)" : "");
  }
  if (before_) out << "client: profile before: " << Format(*before_) << '\n';
  if (after_) out << "client: profile after:  " << Format(*after_) << '\n';
}
