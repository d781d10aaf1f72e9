#pragma once
// The main job's end of a match: on the finish screen (the finish scene, or the battle-royale
// finish panel inside the match scene) the player looks at the result for a moment and
// presses the close button, as a person would (and closes the video reminder when it comes
// up); the run then waits for the garage to settle, so that the credited rewards have reached
// the game server. It notes the profile when the garage is first reached and at the end, and
// the result table of the finish screen.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class MatchFinish {
 public:
  enum class State { Playing, OnFinishScreen, Leaving, Done };

  // Game seconds the player looks at the finish screen before closing it.
  static constexpr double kViewSeconds = 2.0;
  // Game seconds after the close button before the player closes what came up over it.
  static constexpr double kReminderSeconds = 2.0;
  static constexpr const char* CloseButtonPath = "FinishUI/FinishPanels/FinishPanelCommon/ButtonClose";
  static constexpr const char* RoyaleCloseButtonPath = "PanelFinishBattleRoyale(Clone)/ButtonExit";

  struct Profile {
    int level = 0, experience = 0, coins = 0, gems = 0, keys = 0, upgradePoints = 0, rating = 0, royaleTags = 0,
        wins = 0;
  };
  // A row of the finish screen's table: the match score, and the experience and coins the
  // row's player is credited: the own row as its finish panel credits them, the others by the
  // reward formulas of their side's result (before any VIP extra of theirs).
  struct ResultLine {
    int place = 0;
    std::string name;
    int team = 0, kills = 0, deaths = 0, score = 0, experience = 0, coins = 0;
    bool own = false;
  };

  // Once a frame. garageSettled: the garage has nothing left to do (no request on its way).
  void Frame(bool garageSettled);
  State CurrentState() const { return state_; }
  bool Done() const { return state_ == State::Done; }
  // The profile as the garage first shows it; noted again once the room is joined, where the
  // rating the match uses is known.
  void NoteProfileBefore() { before_ = ReadProfile(); }
  // The player left the running match: no finish screen comes, the run waits for the garage.
  void NoteLeftEarly();

  const std::vector<ResultLine>& Results() const { return results_; }
  const std::optional<Profile>& Before() const { return before_; }
  const std::optional<Profile>& After() const { return after_; }
  const std::string& Result() const { return result_; }
  // The Royale Tags the battle-royale finish panel credited; none after another match.
  const std::optional<int>& RoyaleReward() const { return royaleReward_; }
  void Print(std::ostream& out) const;

  static Profile ReadProfile();
  // The battle-royale finish panel is up in the match scene.
  static bool RoyalePanelShown();
  static std::string Format(const Profile& profile);

 private:
  void SetState(State state);
  void NoteResults();
  void NoteRoyaleResult();
  bool OnFinishScreen() const;

  State state_ = State::Playing;
  bool royale_ = false;
  double since_ = 0;
  std::vector<ResultLine> results_;
  std::string result_;
  std::string rewards_;
  std::optional<int> royaleReward_;
  std::optional<Profile> before_;
  std::optional<Profile> after_;
};
