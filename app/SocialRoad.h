#pragma once
// The main job's social road, played by the main process (the leader) and its one opponent
// (the member), each from its settled garage and through the game's panels: both open the chat
// window from the friends panel and write a line in the public channel, and each learns the
// other's user id from the other's line; the leader selects the member's line, invites him as a
// friend and complains about him from it; the member accepts the invite in the friends panel;
// the leader then sends a sticker from the sticker panel (buying its pack in the store), which
// the member, his window closed, reads from the garage's pop-up;
// both open the private chat with the other from the friend's row and write a line there (each
// sees its own line come back and the other's arrive); the leader invites the member into a
// party and the member answers yes to the invite's question.
// With a match after it, the leader starts the match once the party stands and the member
// follows the leader into the leader's room (the party's leader search). The report names the
// chat lines each side saw and the party's members.
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <set>
#include <vector>

class SocialRoad {
 public:
  enum class State { InGarage, PublicLines, Friends, PrivateLines, Party, Done, Failed };

  // Seconds (of real time: the other process plays in real time) the road waits for each step
  // before it gives up.
  static constexpr double kStepTimeout = 120.0;

  // `say` prints a line of the run's output at once (the member's output is its log file, which
  // the leader's report reads).
  SocialRoad(bool member, std::function<void(const std::string&)> say) : member_(member), say_(std::move(say)) {}
  ~SocialRoad();

  void Frame(bool garageSettled);
  bool Finished() const { return state_ == State::Done || state_ == State::Failed; }
  bool Failed() const { return state_ == State::Failed; }
  // The leader may start its match: the party stands.
  bool PartyReady() const { return state_ == State::Done; }
  // The member's leader has started a match: the member is on its way into the leader's room.
  static bool FollowingLeader();
  // The leader's party invite is out and the member's answer not in yet. The invite lapses
  // after some seconds of this process's game time, while the answer takes real time to come
  // from the other process: an unpaced run keeps its frames to real time meanwhile, or its
  // game time would run the invite out first on a busy machine.
  bool AwaitsPartyAnswer() const;
  // The report: the chat lines this side saw, the member's (from its log, when given), the
  // party's members and how the road ended.
  void Print(std::ostream& out, const std::filesystem::path& memberLog) const;
  static constexpr const char* kLinePrefix = "client: social: ";

 private:
  void SetState(State state);
  void Fail(const std::string& why);
  bool TimedOut();
  // A line from that sender was seen in the window (public or private).
  bool SawLineFrom(const std::string& sender, bool privateLine) const;
  // The open chat window's lines not reported yet, reported.
  void ReadWindow();
  // A public sticker from that sender was seen in the window.
  bool SawStickerFrom(const std::string& sender) const;
  // The sticker panel from the chat window: the first pack (bought in the store when not owned
  // yet), then its first sticker.
  void SendSticker();
  // The garage's pop-up of the latest public line, reported when it shows something new.
  void ReadPopUp();
  // The chat window shows, public or private with the other player, and may send.
  bool WindowReady(bool privateLine) const;
  // Types a line into the open chat window and presses its send button.
  void Write(const std::string& text);
  // The other player's line in the public window: selects it, then presses one of its buttons.
  bool PressOnOthersLine(const std::string& button);
  bool AnswerPartyQuestion();
  // The friends panel through the garage's button: true once it shows (its news tab is read
  // the first time).
  bool FriendsPanelOpen();
  // The path of a button of the friends panel's row of that user, while it shows.
  std::string RowButton(int64_t userId, const std::string& button) const;

  void Say(const std::string& line);

  bool member_;
  std::function<void(const std::string&)> say_;
  std::vector<std::string> seen_;  // the chat lines this side saw, as reported
  State state_ = State::InGarage;
  std::chrono::steady_clock::time_point stateSince_ = std::chrono::steady_clock::now();
  bool answered_ = false;
  std::chrono::steady_clock::time_point lastGreeting_;
  static constexpr std::chrono::seconds kGreetEvery{3};  // the member said yes to the party invite
  std::set<std::string> seenLines_;  // "<public|private> line <sender>|<text>"
  std::chrono::steady_clock::time_point lastSent_;
  bool answeredLine_ = false;  // the line was sent once more after the other's first came
  int step_ = 0;               // progress inside a state
  bool settled_ = false;       // the garage was settled once
  std::string otherId_;
  bool sent_ = false;
  bool pressed_ = false;  // a row's button was pressed, its question waits for the answer
  bool newsRead_ = false;
  bool bought_ = false;     // the sticker pack's store button was pressed
  bool inviteSeenOut_ = false;  // the leader's party invite was seen waiting for its answer
  std::string lastPopUp_;  // what the garage's pop-up showed last
  std::string mainNewsBadge_;  // what the main screen's news badge showed before the panel opened
  std::string failure_;
};
