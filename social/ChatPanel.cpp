/*
 * Runs the chat window, either on the shared channel or as a private chat with one friend. Open
 * sets the mode, fills a pool of bubbles and, for a private chat, replays the stored history and
 * then the lines cached by ChatController; Close removes its listeners. Typed lines pass the
 * bad-word check and go to ChatController, while SpawnMessage shows a line in a recycled bubble
 * and may store it. Bad words and complaints are counted in the protected store, which DailyCheck
 * clears on a new server day.
 */
#include "social/ChatPanel.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/DateTime.h"
#include "core/GetServerDateTime.h"
#include "core/GlobalVariables.h"
#include "core/extensions/StringExtender.h"
#include "platform/data/JsonValue.h"
#include "platform/data/JsonWriter.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "social/BadWordsHandler.h"
#include "social/FriendsController.h"
#include "social/GroupController.h"
#include "social/SocialHooks.h"

namespace {

platform::KeyValueStore& Store() { return platform::Storage::Protected(); }

// Prompt colours: a banned player's and an offline friend's.
constexpr glm::vec4 kBannedColor{1.0f, 0.35f, 0.35f, 1.0f};
constexpr glm::vec4 kOfflineColor{0.6f, 0.6f, 0.6f, 1.0f};

std::string Highlighted(const std::string& nickname) { return "[53C2FFFF]" + nickname + "[FFFFFFFF]"; }

std::optional<int64_t> ParseId(std::string_view text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

}  // namespace

// Compares whole pieces between bars, so "1" is not found in "|12|7". The lists start with a bar
// and so hold an empty first piece, which an empty id would match if it were not refused.
bool ChatPanel::ListHolds(const std::string& list, const std::string& id) {
  if (id.empty()) return false;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t bar = list.find('|', start);
    const size_t end = bar == std::string::npos ? list.size() : bar;
    if (std::string_view(list).substr(start, end - start) == id) return true;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return false;
}

// One entry that does not read discards the whole history; the stored text stays until the next
// StoreHistory writes over it.
std::vector<CashedMessageData> ChatPanel::LoadHistory(const std::string& friendId) {
  std::vector<CashedMessageData> lines;
  const std::string key = HistoryKey(friendId);
  if (!Store().HasKey(key)) return lines;
  auto parsed = platform::JsonValue::Parse(Store().GetString(key));
  bool readable = parsed && parsed.Value().IsArray();
  if (readable) {
    const platform::JsonValue& list = parsed.Value();
    for (size_t i = 0; i < list.Size() && readable; ++i) {
      const platform::JsonValue& entry = list[i];
      const std::string* sender = entry["senderId"].GetString();
      const std::string* channel = entry["channel"].GetString();
      auto record = MessageData::FromJson(entry["messageData"].Dump());
      if (!sender || !channel || !record) {
        readable = false;
        break;
      }
      lines.push_back({*sender, std::move(*record), *channel});
    }
  }
  if (!readable) {
    platform::Log::Error("CHAT PANEL: Can't deserialize private chat history! Prefs: " + key);
    lines.clear();
  }
  return lines;
}

// Reads the whole history back, adds the line and writes it all again, dropping the oldest beyond
// _maxMessagesHistory. At least one line is kept even when that limit is 0 or less.
void ChatPanel::StoreHistory(const CashedMessageData& line) {
  std::vector<CashedMessageData> lines = LoadHistory(friendId);
  lines.push_back(line);
  while (lines.size() > static_cast<size_t>(std::max(_maxMessagesHistory, 1))) lines.erase(lines.begin());
  platform::JsonWriter out;
  out.BeginArray();
  for (const CashedMessageData& entry : lines) {
    out.BeginObject();
    out.Key("senderId");
    out.String(entry.senderId);
    out.Key("messageData");
    out.BeginObject();
    out.EndObject();
    out.Key("channel");
    out.String(entry.channel);
    out.EndObject();
  }
  out.EndArray();
  // The records go in whole: the writer has no raw value, so each empty object above is
  // replaced by the record's own text.
  std::string text = out.Take();
  size_t at = 0;
  for (const CashedMessageData& entry : lines) {
    // The search resumes behind the record just inserted. The key and colon take 14 characters and
    // the braces 2: a match at 30 with a record of 80 puts the next start at 30 + 14 + 80 = 124.
    at = text.find("\"messageData\":{}", at);
    if (at == std::string::npos) break;
    const std::string record = entry.messageData.ToJson();
    text.replace(at + 14, 2, record);
    at += 14 + record.size();
  }
  Store().SetString(HistoryKey(friendId), text);
}

// Can run again on a panel already open: the pool and the listeners are not set up twice. An id
// that ParseId refuses opens the shared chat even when isPrivate is set.
void ChatPanel::Open(bool isPrivate, const std::string& id, const std::string& name) {
  instance = this;
  open = true;
  if (_loadingIndicator) _loadingIndicator->SetActive(true);
  loadingUntil = platform::Time::GameTime() + 3.0f;
  privateChat = isPrivate && ParseId(id).has_value();
  friendId = privateChat ? id : std::string();
  friendName = privateChat ? StringExtender::CleanBBCode(name) : std::string();
  if (_privateIndicator) _privateIndicator->SetActive(privateChat);
  // A live connection is kept: restarting it would drop the local party and the private
  // lines of its first second.
  if (ChatController* chat = ChatController::instance; chat && !chat->IsConnected()) chat->Initialize();
  // The pool of bubbles.
  if (_messages && pool.empty() && shown.empty()) {
    for (int i = 0; i < _maxMessagesHistory; ++i) {
      MessageUI* bubble = MessageUI::Build(*_messages, "Message" + std::to_string(i));
      bubble->GetGameObject().SetActive(false);
      pool.emplace_back(bubble);
    }
  }
  // Set to false so that the switch turns it on and draws the icon to match.
  autoScroll = false;
  SwitchAutoscroll();
  // Must come before the counters are read, or yesterday's ban would still shut the controls.
  DailyCheck();
  const bool banned = Store().GetInt(PREFS_BAD_WORDS) >= MAX_BAN_BAD_WORDS || Store().GetInt(PREFS_COMPLAINT) >= MAX_BAN_COMPLAINT;
  EnableChatControls(!banned, banned ? "0207" : "");
  if (privateChat) {
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
    if (_tabs) _tabs->SetActive(false);
    frameBottomInset = 2;
    if (_title) _title->SetText(platform::Localization::Get("0108") + ": [9FF1FFFF]" + friendName);
    // The flag keeps a second Open without a Close from adding the listener twice.
    if (!watchingStatus) {
      ChatController::onFriendStatusChanged += Listener<const std::string&, int>(this, &ChatPanel::OnFriendStatusChanged);
      watchingStatus = true;
    }
    if (!watchingList) {
      FriendsController::OnFriendsUpdated += Listener<>(this, &ChatPanel::OnFriendsUpdated);
      watchingList = true;
    }
    SetControlsByFriend();
    // Passed with false because these lines are already stored; saving them would double the
    // history.
    for (const CashedMessageData& line : LoadHistory(friendId)) {
      if (line.channel == friendId) SpawnMessage(line.senderId, line.messageData, false);
    }
    // The cached lines are not in the history yet, so they are shown after it and saved to it now.
    if (ChatController* chat = ChatController::instance) {
      // Taking them from the cache tells the badges.
      for (const MessageData& line : chat->TakeCashedMessages(friendId)) SpawnMessage(friendId, line, true);
    }
  }
  ResetView();
}

// Clears the selection when it is one of this panel's shown bubbles; a bubble from elsewhere stays
// selected. OnDestroy may call it again after an earlier Close.
void ChatPanel::Close() {
  StopWatching();
  open = false;
  if (instance == this) instance = nullptr;
  if (MessageUI::Selected && std::none_of(shown.begin(), shown.end(), [](const platform::Ref<MessageUI>& b) { return b.Get() == MessageUI::Selected; })) return;
  MessageUI::Selected = nullptr;
}

void ChatPanel::StopWatching() {
  if (watchingStatus) ChatController::onFriendStatusChanged -= Listener<const std::string&, int>(this, &ChatPanel::OnFriendStatusChanged);
  if (watchingList) FriendsController::OnFriendsUpdated -= Listener<>(this, &ChatPanel::OnFriendsUpdated);
  watchingStatus = watchingList = false;
}

void ChatPanel::OnDestroy() { Close(); }

void ChatPanel::Update() {
  if (loadingUntil >= 0 && platform::Time::GameTime() >= loadingUntil) {
    loadingUntil = -1;
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
  }
}

// A missing or unreadable date counts as an old one and resets the counters. The year is compared
// too, as day 40 comes round in every year.
void ChatPanel::DailyCheck() {
  const std::string checked = Store().GetString(PREFS_CHECK_DATE);
  DateTime date;
  const DateTime& now = GetServerDateTime::dtm;
  const bool today = !checked.empty() && GetServerDateTime::TryParseDateTimeSQL(checked, date) && date.Year() == now.Year() &&
                     date.DayOfYear() == now.DayOfYear();
  if (today) return;
  Store().SetString(PREFS_CHECK_DATE, GetServerDateTime::DateForSQL());
  Store().SetString(PREFS_COMPLAINTED_PLAYERS, "");
  Store().SetString(PREFS_COMPLAINERS, "");
  Store().SetInt(PREFS_BAD_WORDS, 0);
  Store().SetInt(PREFS_COMPLAINT, 0);
}

// Empties the input both when switching on and off. The prompt key also picks the colour: "1165"
// gives the offline grey, another key the banned red.
void ChatPanel::EnableChatControls(bool on, const std::string& promptKey) {
  controlsEnabled = on;
  if (_input) {
    _input->SetValue("");
    _input->SetEnabled(on);
  }
  if (_prompt) {
    _prompt->SetText(on ? std::string(INITIAL_INPUT_VALUE) : platform::Localization::Get(promptKey));
    _prompt->color = on ? glm::vec4(1.0f) : (promptKey == "1165" ? kOfflineColor : kBannedColor);
  }
  for (const platform::Ref<platform::UIButton>& control : _controls)
    if (control) control->SetIsEnabled(on);
}

void ChatPanel::SetControlsByFriend() {
  ChatController* chat = ChatController::instance;
  const bool online = chat && chat->FriendIsOnline(friendId);
  if (_onlineLamp) _onlineLamp->SetActive(online);
  EnableChatControls(online, online ? "" : "1165");
}

void ChatPanel::OnFriendStatusChanged(const std::string& user, int) {
  if (!privateChat || user != friendId) return;
  SetControlsByFriend();
}

// Handles the friend leaving the list while the chat is open: the lamp goes out, the controls shut
// and the panel stops listening.
void ChatPanel::OnFriendsUpdated() {
  const auto id = ParseId(friendId);
  const bool holds = id && std::any_of(FriendsController::Friends.begin(), FriendsController::Friends.end(),
                                       [&](const FriendsController::Row& row) { return row.Id == *id; });
  if (holds || !_onlineLamp) return;
  _onlineLamp->SetActive(false);
  EnableChatControls(false, "1165");
  FriendsController::OnFriendsUpdated -= Listener<>(this, &ChatPanel::OnFriendsUpdated);
  // Cleared with the listener, so StopWatching does not remove it again and the next Open can add
  // it.
  watchingList = false;
}

void ChatPanel::SendNewMessage() {
  if (!_input || !controlsEnabled) return;
  const std::string text = _input->Value();
  if (text.empty() || text == INITIAL_INPUT_VALUE) return;
  // Tested after the empty-text check, so pressing send on an empty input does not start the
  // pause; a refused line with bad words does.
  if (platform::Time::GameTime() < sendLockedUntil) return;
  if (BadWordsHandler::IsBadWords(text)) {
    CountBadWord();
  } else {
    if (ChatController* chat = ChatController::instance) {
      if (privateChat) {
        chat->SendNewPrivateMessage(friendId, text, MessageData::Type::MESSAGE);
      } else {
        chat->SendNewMessage(text);
      }
    }
    _input->SetValue("");
  }
  sendLockedUntil = platform::Time::GameTime() + SEND_BUTTON_DURATION;
}

// The word that brings the count to MAX_BAN_BAD_WORDS shuts the controls; earlier ones empty the
// input and open the warning menu. The count is stored, so Open finds it again later the same day.
void ChatPanel::CountBadWord() {
  const int count = Store().GetInt(PREFS_BAD_WORDS) + 1;
  if (count >= MAX_BAN_BAD_WORDS) {
    EnableChatControls(false, "0207");
  } else {
    if (_input) _input->SetValue("");
    if (SocialHooks::openMenu) SocialHooks::openMenu(MenuType::BanChatAttention);
  }
  Store().SetInt(PREFS_BAD_WORDS, count);
}

void ChatPanel::AddComplaintBan(const std::string& complainer) {
  // Comes first, so that complainers of an earlier day are forgotten and may count again today.
  DailyCheck();
  const std::string complainers = Store().GetString(PREFS_COMPLAINERS);
  if (ListHolds(complainers, complainer)) return;
  Store().SetString(PREFS_COMPLAINERS, complainers + "|" + complainer);
  const int count = Store().GetInt(PREFS_COMPLAINT) + 1;
  if (count > MAX_BAN_COMPLAINT - 1) EnableChatControls(false, "0207");
  Store().SetInt(PREFS_COMPLAINT, count);
}

void ChatPanel::SendNewSticker(const std::string& stickerId) {
  ChatController* chat = ChatController::instance;
  if (!chat) return;
  if (privateChat) {
    chat->SendNewPrivateMessage(friendId, stickerId, MessageData::Type::STICKER);
  } else {
    chat->SendNewSticker(stickerId);
  }
}

void ChatPanel::SwitchAutoscroll() {
  autoScroll = !autoScroll;
  if (!_autoscrollIcon) return;
  if (auto* sprite = _autoscrollIcon->GetComponent<platform::UISprite>()) sprite->color = autoScroll ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : glm::vec4(1.0f);
  _autoscrollIcon->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, autoScroll ? 0.0f : 90.0f});
}

void ChatPanel::SpawnMessage(const std::string& userId, const MessageData& record, bool saveToHistory) {
  if (_loadingIndicator) _loadingIndicator->SetActive(false);
  loadingUntil = -1;
  // With no free bubble the oldest shown one is taken back, so the window holds at most as many
  // lines as the pool was built with.
  if (pool.empty() && !shown.empty()) {
    pool.push_back(shown.front());
    shown.erase(shown.begin());
  }
  if (!pool.empty()) {
    platform::Ref<MessageUI> bubble = pool.front();
    pool.erase(pool.begin());
    if (bubble) {
      // Deselected before Setup gives it another sender's line, because the bubble actions read
      // their user from the selected bubble.
      if (MessageUI::Selected == bubble.Get()) bubble->SetSelected(false);
      bubble->GetGameObject().SetActive(true);
      bubble->Setup(userId, record);
      shown.push_back(bubble);
    }
  }
  // The channel is the friend's id for the player's own lines too, and Open filters the history by
  // it.
  if (saveToHistory && privateChat) StoreHistory({userId, record, friendId});
  ResetView();
}

// Stacks downwards with a gap of 2: heights of 30 and 50 put three bubbles at 0, -32 and -84. Must
// run again after a height changes.
void ChatPanel::RepositionMessages() {
  float y = 0.0f;
  for (const platform::Ref<MessageUI>& bubble : shown) {
    if (!bubble) continue;
    bubble->GetGameObject().GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    y -= static_cast<float>(bubble->GetHeight()) + 2.0f;
  }
}

void ChatPanel::ResetView() {
  RepositionMessages();
  if (autoScroll && _messages) _messages->GetTransform().SetLocalPosition({0.0f, -60.0f, 0.0f});
}

void ChatPanel::OnBubbleTap(MessageUI& bubble) {
  // In a private chat, and on the player's own lines, a tap selects nothing.
  if (privateChat || bubble.ownMessage) return;
  for (MessageUI* other : MessageUI::All)
    if (other != &bubble) other->SetSelected(false);
  bubble.SetSelected(true);
  RepositionMessages();
}

void ChatPanel::ComplaintBadGuy() {
  MessageUI* bubble = MessageUI::Selected;
  if (!bubble || !bubble->ComplaintWorks()) return;
  // Copied now because the answer comes later, when the bubble may be showing someone else's line
  // or be gone; the Ref is tested for that reason.
  const std::string userId = bubble->UserID;
  platform::Ref<MessageUI> target(bubble);
  auto onYes = [userId, target] {
    if (ChatController* chat = ChatController::instance) chat->SendNewPrivateMessage(userId, "", MessageData::Type::BAN);
    Store().SetString(PREFS_COMPLAINTED_PLAYERS, Store().GetString(PREFS_COMPLAINTED_PLAYERS) + "|" + userId);
    if (target) target->SetSelected(true);
  };
  const std::string question = platform::Localization::Format("1168", Highlighted(bubble->currentMessageData.userNickName));
  if (SocialHooks::askQuestion) SocialHooks::askQuestion(question, onYes, {}, 0.0f);
}

void ChatPanel::AddFriend() {
  MessageUI* bubble = MessageUI::Selected;
  if (!bubble) return;
  if (const auto id = ParseId(bubble->UserID)) FriendsController::AddFriend(*id, bubble->currentMessageData.userNickName);
}

// The invitation goes out when the player says yes; with no askQuestion hook nothing is sent.
void ChatPanel::AddToGroup() {
  MessageUI* bubble = MessageUI::Selected;
  if (!bubble) return;
  const std::string userId = bubble->UserID;
  const std::string question = platform::Localization::Format("1173", Highlighted(bubble->currentMessageData.userNickName));
  if (SocialHooks::askQuestion)
    SocialHooks::askQuestion(question, [userId] { GroupController::Instance().SendInviteToGroup(userId); }, {}, 0.0f);
}
