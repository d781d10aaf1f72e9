/*
 * Plays one side of a meeting of two players, leader or member according to member_, from the
 * first greeting to a shared party, using the game's own panels. Frame first reads the chat window
 * and the pop-up into seenLines_ and seen_, then runs the current state. The states go through
 * public lines, friendship, private lines and party in that order, and each leaves through
 * SetState once the screen or the controllers show that its goal is reached. The public lines
 * yield otherId_, on which the later states depend. Steps that are not possible yet are tried
 * again in the next frame, and TimedOut turns a stalled state into a failure.
 */
#include "app/SocialRoad.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "server/userdata/UserData.h"
#include "social/ChatController.h"
#include "social/FriendsController.h"
#include "social/GroupController.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISprite.h"
#include "social/ChatCustomization.h"
#include "social/ChatPanel.h"
#include "social/NewMessageNotification.h"
#include "server/userdata/catalog/ChatCustomizationItem.h"
#include "social/MessageUI.h"
#include "ui/ChatMenuPanel.h"
#include "ui/FriendSlot.h"
#include "ui/FriendsPanel.h"
#include "ui/QuestionPanel.h"
#include "ui/SocialPanel.h"

namespace {

const char* StateName(SocialRoad::State state) {
  switch (state) {
    case SocialRoad::State::InGarage: return "in the garage";
    case SocialRoad::State::PublicLines: return "public lines";
    case SocialRoad::State::Friends: return "friends";
    case SocialRoad::State::PrivateLines: return "private lines";
    case SocialRoad::State::Party: return "party";
    case SocialRoad::State::Done: return "done";
    case SocialRoad::State::Failed: return "failed";
  }
  return "";
}

// The sender is the text before the first '|', which ReadWindow puts between the user id and the
// content; a text without one comes back whole.
std::string SenderOf(const std::string& line) { return line.substr(0, line.find('|')); }

// Accepts a whole positive number only: "42" gives 42, while "", "42a", "-5", "0" and a number too
// large for 64 bits give nothing.
std::optional<int64_t> ParseId(const std::string& text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

// Being listed is not enough: a row in another status than Friendship does not count as a friend
// yet.
bool IsFriend(int64_t id) {
  return std::any_of(FriendsController::Friends.begin(), FriendsController::Friends.end(),
                     [&](const FriendsController::Row& row) {
                       return row.Id == id && row.State == FriendsController::Status::Friendship;
                     });
}

}  // namespace

SocialRoad::~SocialRoad() = default;

// Exists is asked first, so Instance is not called here when there is no group controller.
bool SocialRoad::FollowingLeader() {
  return GroupController::Exists() && GroupController::Instance().LeaderGameMode != GameMode::None;
}

// True for the leader from the confirmed invite until the Party state ends: SetState clears sent_
// on entry, and the party step sets it after the question was answered.
bool SocialRoad::AwaitsPartyAnswer() const {
  return !member_ && state_ == State::Party && sent_;
}

void SocialRoad::Say(const std::string& line) {
  if (say_) say_(kLinePrefix + line);
}

// Restarts the state's clock and clears sent_, step_ and answeredLine_, so each state can give
// them its own meaning. Other flags such as pressed_, newsRead_, bought_ and answered_ survive the
// change, so a state that sets pressed_ has to clear it itself.
void SocialRoad::SetState(State state) {
  state_ = state;
  stateSince_ = std::chrono::steady_clock::now();
  sent_ = false;
  step_ = 0;
  answeredLine_ = false;
  platform::Log::Info("player: social road: {}", StateName(state));
}

void SocialRoad::Fail(const std::string& why) {
  failure_ = why;
  platform::Log::Error("player: social road: {}", why);
  SetState(State::Failed);
}

// The time runs from the entry into the state, not from its last step, so all steps of a state
// share one kStepTimeout. The message is built before Fail changes state_, which is why it names
// the stalled state.
bool SocialRoad::TimedOut() {
  if (std::chrono::duration<double>(std::chrono::steady_clock::now() - stateSince_).count() < kStepTimeout) return false;
  Fail(std::string("no progress in ") + StateName(state_) + " within " + std::to_string(static_cast<int>(kStepTimeout)) + " s");
  return true;
}

bool SocialRoad::SawLineFrom(const std::string& sender, bool privateLine) const {
  const std::string prefix = std::string(privateLine ? "private" : "public") + " line " + sender + "|";
  auto found = seenLines_.lower_bound(prefix);
  return found != seenLines_.end() && found->starts_with(prefix);
}

// The open question (a friend's or a party invite): yes, as a player who wants to play
// together would answer.
bool SocialRoad::AnswerPartyQuestion() {
  // Besides party invites this also confirms the complaint and the friend invite: it presses yes
  // on whatever the question panel asks. A caller must therefore call it only when the question it
  // expects is the one that can be open.
  const std::string yes = std::string("/") + QuestionPanel::PanelName + "/" + QuestionPanel::YesButton;
  std::istringstream lines(platform::UI::Dump());
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string kind, path;
    fields >> kind >> path;
    if (path.ends_with(yes) && platform::UI::Click(path)) {
      Say("answers yes to \"" + (QuestionPanel::Questions().empty() ? "" : QuestionPanel::Questions().back().text) + "\"");
      return true;
    }
  }
  return false;
}

namespace {
const std::string kFriendsButton = "GarageUI/MainScreen/Main/ButtonFriends";
const std::string kFriendsPanel = "GarageUI/MenuController/Container/Panel_Friends";
const std::string kChatPanel = "GarageUI/MenuController/Container/Panel_Chat";
constexpr std::chrono::seconds kResendEvery{4};

bool Shows(const std::string& path) {
  platform::GameObject* object = platform::UI::Find(path);
  return object && object->ActiveInHierarchy();
}
}  // namespace

void SocialRoad::ReadWindow() {
  ChatPanel* window = ChatPanel::instance;
  if (!window || !window->IsOpen()) return;
  for (const platform::Ref<MessageUI>& bubble : window->Shown()) {
    if (!bubble) continue;
    const MessageData::Type type = bubble->currentMessageData.TypeOf();
    if (type != MessageData::Type::MESSAGE && type != MessageData::Type::STICKER) continue;
    // A sticker is read as the picture the bubble shows.
    auto* picture = bubble->_sticker ? bubble->_sticker->GetComponent<platform::UISprite>() : nullptr;
    const std::string content = type == MessageData::Type::MESSAGE ? bubble->currentMessageData.message
                                : picture && bubble->_sticker->ActiveSelf() ? picture->spriteName
                                                                            : std::string("no picture");
    const std::string line = std::string(window->PrivateChat() ? "private" : "public") +
                             (type == MessageData::Type::MESSAGE ? " line " : " sticker ") + bubble->UserID + "|" + content;
    // The same bubbles are read every frame, and the set lets each entry through once. A sender
    // who repeats a text word for word therefore adds nothing new.
    if (!seenLines_.insert(line).second) continue;
    seen_.push_back(line);
    Say("saw " + line);
  }
}

// An open window is not enough: the chat must be connected and past its initializing, and for
// private lines the window must be on the chat with otherId_ rather than with someone else.
bool SocialRoad::WindowReady(bool privateLine) const {
  ChatPanel* window = ChatPanel::instance;
  ChatController* chat = ChatController::instance;
  if (!window || !window->IsOpen() || !Shows(kChatPanel) || !chat || !chat->IsConnected() || chat->Initializing()) return false;
  if (window->PrivateChat() != privateLine) return false;
  return !privateLine || window->HavePrivateChatWith(otherId_);
}

void SocialRoad::Write(const std::string& text) {
  platform::GameObject* input = platform::UI::Find(kChatPanel + "/" + ChatMenuPanel::InputName);
  auto* field = input ? input->GetComponent<platform::UIInput>() : nullptr;
  if (!field) return;
  field->SetValue(text);
  platform::UI::Click(kChatPanel + "/ButtonSend");
  // Set whatever the click returned, as it only spaces the repeats; a state learns that its line
  // went out by seeing it in the window.
  lastSent_ = std::chrono::steady_clock::now();
}

// The line has to be selected before its button can be pressed, and a line already selected is not
// tapped again. Only the first shown line of the other player is tried; false means not yet, and
// the caller asks again in the next frame.
bool SocialRoad::PressOnOthersLine(const std::string& button) {
  ChatPanel* window = ChatPanel::instance;
  if (!window) return false;
  for (const platform::Ref<MessageUI>& bubble : window->Shown()) {
    if (!bubble || bubble->UserID != otherId_) continue;
    const std::string path = kChatPanel + "/" + ChatPanel::BubblesName + "/" + bubble->GetGameObject().Name();
    if (!bubble->IsSelected()) platform::UI::Click(path);
    return bubble->IsSelected() && Shows(path + "/" + button) && platform::UI::Click(path + "/" + button);
  }
  return false;
}

// True only when the panel was already open at the call. Otherwise the button is tapped and false
// is returned, so the caller goes on in a later frame.
bool SocialRoad::FriendsPanelOpen() {
  platform::GameObject* panel = platform::UI::Find(kFriendsPanel);
  if (!panel || !panel->ActiveInHierarchy()) {
    // Read once, before the first tap: both possible texts are non-empty, so the second condition
    // stops another reading while the panel is still opening.
    if (!newsRead_ && mainNewsBadge_.empty()) {
      // The main screen's news badge, as the player sees it before opening the panel.
      platform::GameObject* badge = platform::UI::Find(kFriendsButton + "/NewsBadge");
      platform::GameObject* count = platform::UI::Find(kFriendsButton + "/NewsBadge/Count");
      auto* label = count ? count->GetComponent<platform::UILabel>() : nullptr;
      mainNewsBadge_ = badge && badge->ActiveInHierarchy() && label ? "a news badge of " + label->Text() : "no news badge";
    }
    platform::UI::Click(kFriendsButton);
    return false;
  }
  // The first caller to find the panel open also reads the news; newsRead_ outlives the states, so
  // this happens once on the whole road.
  if (!newsRead_) {
    // The news tab: its badge, then the list, which marks every item seen.
    const std::string tab = kFriendsPanel + "/NewsTab/";
    platform::GameObject* badge = platform::UI::Find(tab + "NewNewsIndicator");
    platform::UI::Click(tab + "ButtonNews");
    platform::GameObject* grid = platform::UI::Find(tab + "NewsScroll/" + SocialPanel::GridName);
    Say("opens the news: " + std::to_string(grid ? grid->GetTransform().ChildCount() : 0) + " items, " +
        (badge && badge->ActiveInHierarchy() ? "a badge" : "no badge") + " before, the main screen showed " +
        mainNewsBadge_);
    newsRead_ = true;
  }
  return true;
}

// Gives a path only when the user's row and the button in it are both active, so an empty string
// tells the caller that the action is not offered yet.
std::string SocialRoad::RowButton(int64_t userId, const std::string& button) const {
  platform::GameObject* table = platform::UI::Find(kFriendsPanel + "/" + FriendsPanel::TableName);
  if (!table) return {};
  for (int i = 0; i < table->GetTransform().ChildCount(); ++i) {
    platform::GameObject& row = table->GetTransform().GetChild(i)->GetGameObject();
    auto* slot = row.GetComponent<FriendSlot>();
    if (!slot || slot->Player().Id != userId || !row.ActiveInHierarchy()) continue;
    const std::string path = kFriendsPanel + "/" + FriendsPanel::TableName + "/" + row.Name() + "/" + button;
    platform::GameObject* target = platform::UI::Find(path);
    if (target && target->ActiveInHierarchy()) return path;
  }
  return {};
}

// The trailing '|' works as in SawLineFrom; only stickers seen in the public channel count.
bool SocialRoad::SawStickerFrom(const std::string& sender) const {
  const std::string prefix = "public sticker " + sender + "|";
  auto found = seenLines_.lower_bound(prefix);
  return found != seenLines_.end() && found->starts_with(prefix);
}

// Carries the leader's Friends state from step 5 to 8, at most one step a call: 5 opens the
// picker, 6 obtains the pack, 7 taps its first sticker, and 8 tells that the tap landed.
void SocialRoad::SendSticker() {
  const std::string picker = "GarageUI/MenuController/Container/StickerPanel";
  const int32_t pack = ChatCustomization::GetMostSuitableSet();
  const auto first = ChatCustomization::GetFirstBySetId(pack);
  if (!first) return Fail("the chat catalogue has no sticker pack");
  if (step_ == 5) {
    if (Shows(picker)) step_ = 6;
    else platform::UI::Click(kChatPanel + "/ButtonSticker");
  } else if (step_ == 6) {
    // Owning the pack is what ends this step, so a purchase that takes several frames leaves step_
    // at 6, and bought_ keeps the buy button from being pressed again meanwhile.
    if (ChatCustomization::IsUserHaveSet(pack)) {
      step_ = 7;
    } else if (!bought_ && Shows(picker + "/ButtonBuy") && platform::UI::Click(picker + "/ButtonBuy")) {
      Say("buys sticker pack " + std::to_string(pack) + " in the store from the sticker panel");
      bought_ = true;
    }
  } else if (step_ == 7) {
    const std::string id = std::to_string(first->Id.Value);
    if (platform::UI::Click(picker + "/Stickers/Sticker" + id)) {
      Say("sends sticker " + id + " (" + first->Key + ") in " + ChatController::instance->CurrentChannel());
      step_ = 8;
    }
  }
}

void SocialRoad::ReadPopUp() {
  NewMessageNotification* notice = NewMessageNotification::Instance();
  if (!notice || !notice->_content || !notice->_content->ActiveInHierarchy()) return;
  std::string shown;
  if (notice->_sticker && notice->_sticker->GetGameObject().ActiveSelf()) shown = "sticker " + notice->_sticker->spriteName;
  else if (notice->_label) shown = "line \"" + notice->_label->Text() + "\"";
  // A pop-up stays up for many frames and is noted once, until a different one shows. lastPopUp_
  // is also how the member's Friends state knows that the leader's sticker has arrived.
  if (shown.empty() || shown == lastPopUp_) return;
  lastPopUp_ = shown;
  seen_.push_back("pop-up " + shown);
  Say("saw pop-up " + shown);
}

void SocialRoad::Frame(bool garageSettled) {
  ChatController* chat = ChatController::instance;
  // Both reads come before the switch, so a state decides on what this very frame shows; they go
  // on after the road is done.
  ReadWindow();
  ReadPopUp();
  // The leader's invite may come while the member still waits for its private lines: the
  // question is answered whenever it shows from then on.
  if (member_ && !answered_ && (state_ == State::PrivateLines || state_ == State::Party)) answered_ = AnswerPartyQuestion();
  switch (state_) {
    case State::InGarage:
      // Once settled: the panels the road opens keep the screen busy.
      settled_ = settled_ || garageSettled;
      if (!settled_) return;
      if (!chat || !chat->IsConnected() || chat->Initializing()) {
        // A check of its own instead of TimedOut, so that the failure names the chat as the
        // reason.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - stateSince_).count() > kStepTimeout) {
          Fail("the chat did not connect");
        }
        return;
      }
      // The chat window, from the friends panel's chat button: the public channel.
      if (!FriendsPanelOpen()) return;
      if (!Shows(kChatPanel)) {
        if (platform::UI::Click(kFriendsPanel + "/ButtonChat")) Say("opens the chat window");
        TimedOut();
        return;
      }
      SetState(State::PublicLines);
      return;
    case State::PublicLines: {
      // The leader greets every few seconds until the member answers; the member answers the
      // first greeting it sees. A line written before the other's window was ready is not
      // shown to them, so both see each other's lines whoever is ready first.
      if (!WindowReady(false)) {
        TimedOut();
        return;
      }
      std::string other;
      for (const std::string& line : seenLines_) {
        if (line.find(" line ") == std::string::npos) continue;
        const std::string sender = SenderOf(line.substr(line.find(" line ") + 6));
        if (line.starts_with("public") && sender != chat->MyChatId) other = sender;
      }
      // The member writes once, after a line of the leader is there. The leader writes at once and
      // again whenever more than kGreetEvery has passed, until a line of the member shows.
      const bool greet = member_ ? !other.empty() && !sent_
                                 : other.empty() && (!sent_ || std::chrono::steady_clock::now() - lastSent_ > kGreetEvery);
      if (greet) {
        Write("Hello from " + DataTransfer::UserData::Name);
        Say("writes in " + chat->CurrentChannel() + ": Hello from " + DataTransfer::UserData::Name);
        sent_ = true;
      }
      // The player's own line must show as well, as proof that the greeting got through, before
      // the other's id is accepted.
      if (other.empty() || !SawLineFrom(chat->MyChatId, false)) {
        TimedOut();
        return;
      }
      otherId_ = other;
      Say("the other player is user " + otherId_);
      SetState(State::Friends);
      return;
    }
    case State::Friends: {
      // The chat gives the id as text, while the friends list compares numbers, so a sender that
      // is no positive number ends the road here.
      const auto id = ParseId(otherId_);
      if (!id) return Fail("the other's line names no user id");
      if (!member_) {
        // From the other's line in the window: a complaint about him, confirmed by the
        // question, then the friend invite (announced to him once the server took it, while
        // his line is still selected); the window closes once he is a friend.
        if (step_ == 0 && PressOnOthersLine("ButtonComplaint")) {
          step_ = 1;
        } else if (step_ == 1 && AnswerPartyQuestion()) {
          step_ = 2;
        } else if (step_ == 2 && MessageUI::Selected && !MessageUI::Selected->ComplaintWorks()) {
          Say("complains about user " + otherId_ + "; the complaint button of his lines now shows disabled");
          step_ = 3;
        } else if (step_ == 3 && PressOnOthersLine("ButtonAddFriend")) {
          Say("invites user " + otherId_ + " as a friend from his line");
          step_ = 4;
        } else if (step_ == 4 && IsFriend(*id)) {
          // His window is closed now: he reads the sticker from the garage's pop-up.
          step_ = 5;
        } else if (step_ >= 5 && step_ < 8) {
          SendSticker();
        } else if (step_ == 8 && !sent_ && SawStickerFrom(chat->MyChatId)) {
          platform::UI::Click(kChatPanel + "/ButtonClose");
          sent_ = true;
        }
      } else if (!sent_) {
        // The chat window closes; the invite's row in the friends panel: accept, then yes to
        // its question.
        if (Shows(kChatPanel)) {
          platform::UI::Click(kChatPanel + "/ButtonClose");
        } else if (FriendsPanelOpen()) {
          // Accept and its question take separate frames: pressed_ remembers the first tap, so
          // accept is not pressed again while the question opens.
          if (!pressed_) {
            const std::string accept = RowButton(*id, "ButtonAccept");
            if (!accept.empty() && platform::UI::Click(accept)) {
              Say("presses accept on the friend invite of user " + otherId_);
              pressed_ = true;
            }
          } else if (AnswerPartyQuestion()) {
            pressed_ = false;
            sent_ = true;
          }
        }
      }
      // Only the member waits for the sticker's pop-up; the leader is the one who sent it.
      const bool stickerRead = !member_ || lastPopUp_.starts_with("sticker ");
      // Friendship alone does not end the state. The chat window must be closed and the friend
      // must read as online, as the next state opens a private chat from his row.
      if (sent_ && stickerRead && !Shows(kChatPanel) && IsFriend(*id) && chat->FriendIsOnline(otherId_)) {
        Say("user " + otherId_ + " is a friend, online");
        SetState(State::PrivateLines);
        return;
      }
      TimedOut();
      return;
    }
    case State::PrivateLines: {
      // The private chat from the friend's row. Opening the window restarts the chat
      // connection, so a line may reach the other while his window reconnects: each side
      // writes until it sees the other's line, and once more when that line came first.
      if (!WindowReady(true)) {
        if (!Shows(kChatPanel) && FriendsPanelOpen()) {
          const auto id = ParseId(otherId_);
          // An empty path stands for an unusable id as well as for a button not shown yet; either
          // way nothing is tapped and the time limit below applies.
          const std::string open = id ? RowButton(*id, "ButtonPrivateChat") : std::string();
          if (!open.empty() && platform::UI::Click(open)) Say("opens the private chat with user " + otherId_);
        }
        TimedOut();
        return;
      }
      ChatPanel* window = ChatPanel::instance;
      const bool othersSeen = SawLineFrom(otherId_, true);
      // Say this side writes at 0 s and, with nothing seen, again just after 4 s. If the other's
      // line shows at 5 s, answeredLine_ is still false, so one more line goes out at once and
      // then no more. If the other's line was there before the first write, that first write
      // already counts as the answer.
      const bool due = !sent_ || (othersSeen ? !answeredLine_ : std::chrono::steady_clock::now() - lastSent_ > kResendEvery);
      if (window->ControlsEnabled() && due) {
        const std::string text = "Private hello from " + DataTransfer::UserData::Name;
        Write(text);
        if (!sent_) Say("writes to user " + otherId_ + ": " + text);
        answeredLine_ = othersSeen;
        sent_ = true;
      }
      // Leaving needs all three: the own line shown, the other's line seen, and a line written
      // after that. Closing the window sooner could leave the other side waiting for a line that
      // it missed while reconnecting.
      if (SawLineFrom(chat->MyChatId, true) && othersSeen && answeredLine_) {
        // Back to the friends panel for the party.
        platform::UI::Click(kChatPanel + "/ButtonClose");
        SetState(State::Party);
        return;
      }
      TimedOut();
      return;
    }
    case State::Party: {
      GroupController& group = GroupController::Instance();
      // A new friend's status may read offline for a moment while the watch is set up: the
      // invite waits for the party button to show. The friends panel opens afresh (it reloads
      // the list with the new friend's details).
      if (!member_ && step_ == 0) {
        if (Shows(kFriendsPanel)) platform::UI::Click(kFriendsPanel + "/ButtonClose");
        else if (!Shows(kChatPanel)) step_ = 1;
      }
      if (!sent_ && !member_ && step_ == 1 && FriendsPanelOpen()) {
        // The friend's party button in the friends panel, then yes to its question.
        if (!pressed_) {
          const auto id = ParseId(otherId_);
          const std::string party = id ? RowButton(*id, "ButtonAddToGroup") : std::string();
          // As with the friend invite, pressed_ holds the first tap until the question is
          // answered; it stays false while the button is not offered, and the row is searched
          // again next frame.
          if (!party.empty() && platform::UI::Click(party)) pressed_ = true;
        } else if (AnswerPartyQuestion()) {
          Say("invites user " + otherId_ + " into a party");
          pressed_ = false;
          sent_ = true;
        }
      }
      // Asks for exactly these two: a party of two with somebody else, or a larger one, does not
      // count.
      const bool together = group.Members().size() == 2 && group.Find(otherId_) && group.Find(chat->MyChatId);
      // The invite, once out, is answered (the member joins) or lapses unanswered.
      const bool inviteOut = std::find(group.sendedInvites.begin(), group.sendedInvites.end(), otherId_) != group.sendedInvites.end();
      // An invite that was never seen out cannot lapse. Once it was in sendedInvites,
      // inviteSeenOut_ stays set; when it is gone in a later frame, both players in the party mean
      // that it was accepted, and otherwise the road fails.
      if (inviteSeenOut_ && !inviteOut && !together) return Fail("the party invite lapsed before the member's answer came");
      inviteSeenOut_ = inviteSeenOut_ || inviteOut;
      // Being in the party is not enough: the member must have answered the question and the
      // leader must have confirmed the invite on this road.
      if ((member_ ? answered_ : sent_) && together) {
        Say(std::string("in the party as ") + GroupMember::StateName(group.GetMyState()));
        // The garage's main view again, for the match to come.
        if (platform::GameObject* panel = platform::UI::Find(kFriendsPanel); panel && panel->ActiveInHierarchy())
          platform::UI::Click(kFriendsPanel + "/ButtonClose");
        SetState(State::Done);
        return;
      }
      TimedOut();
      return;
    }
    case State::Done:
    case State::Failed:
      return;
  }
}

void SocialRoad::Print(std::ostream& out, const std::filesystem::path& memberLog) const {
  const std::string side = member_ ? "member" : "leader";
  // seen_ is used rather than seenLines_ because it keeps the order in which things were seen and
  // includes the pop-ups.
  for (const std::string& line : seen_) out << kLinePrefix << side << " saw " << line << '\n';
  // The member's own lines, as its process printed them into its log.
  if (!memberLog.empty()) {
    // A log that cannot be opened gives no lines, and the rest of the report is still printed.
    std::ifstream log(memberLog);
    const std::string seen = std::string(kLinePrefix) + "saw ";
    for (std::string line; std::getline(log, line);) {
      if (line.starts_with(seen)) out << kLinePrefix << "member saw " << line.substr(seen.size()) << '\n';
    }
  }
  const GroupController& group = GroupController::Instance();
  out << kLinePrefix << "party of " << group.Members().size();
  for (const GroupMember& member : group.GetMembersList()) {
    out << "; " << member.userId << " \"" << member.nickName << "\" " << GroupMember::StateName(member.state);
  }
  out << '\n' << kLinePrefix << "road " << StateName(state_);
  if (!failure_.empty()) out << " (" << failure_ << ")";
  out << '\n';
}
