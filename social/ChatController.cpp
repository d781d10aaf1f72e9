/*
 * Keeps the connection to the chat service across scenes and routes what arrives on it. Awake
 * makes the object the single instance and Initialize connects; FixedUpdate then services the
 * client, whose callbacks, set in Listen, lead to channel lines, private records and friend
 * statuses. Private records that arrive while initializing is set are dropped; later ones go by
 * type to the friends, group or panel code, and messages that no open chat shows wait in a bounded
 * cache. DisconnectChat either closes the connection until the next Initialize or ends the object
 * for good.
 */
#include "social/ChatController.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "builder/SoundPlayer.h"
#include "core/GameSettings.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/extensions/StringExtender.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "server/library/Settings.h"
#include "server/storage.h"
#include "server/userdata/UserData.h"
#include "social/ChatCustomization.h"
#include "social/ChatPanel.h"
#include "social/FriendsController.h"
#include "social/GroupController.h"
#include "social/GroupUI.h"
#include "social/NewMessageNotification.h"
#include "social/SocialHooks.h"

namespace {

using Type = MessageData::Type;

// The whole text must be a positive decimal number that fits 64 bits: "42" gives 42, while "",
// "42a", "-5" and an overflowing number give nothing.
std::optional<int64_t> ParseId(const std::string& text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

// What another player sent, as it may be shown: markup removed, at most 150 characters.
std::string Shown(const std::string& text) {
  std::string clean = StringExtender::CutToCharacters(StringExtender::CleanBBCode(text), MessageData::MaxShownLength);
  // Control characters (a newline, an escape) never reach a label.
  std::erase_if(clean, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return clean;
}

}  // namespace

MessageData ChatController::Cleaned(MessageData record) {
  record.userNickName = Shown(record.userNickName);
  // Only these two types carry text for display. In other types the message is data, such as a
  // group member's JSON or a mode number, and cutting it would make it unreadable.
  if (record.TypeOf() == Type::MESSAGE || record.TypeOf() == Type::STICKER) record.message = Shown(record.message);
  return record;
}

void ChatController::ResetForTests() {
  instance = nullptr;
  serverAddress = {};
  onCashedMessagesUpdated.Reset();
  onFriendStatusChanged.Reset();
  onChatDisconnected.Reset();
}

platform::ChatServerAddress ChatController::ConfiguredAddress() {
  platform::ChatServerAddress address;
  const int port = PropManager::GetConfigInt("ChatSelfHostPort", 0);
  address.host = PropManager::GetConfigurationString("ChatSelfHostAddress");
  address.domain = PropManager::GetConfigurationString("ChatDomain");
  address.channelDomain = PropManager::GetConfigurationString("ChatChannelDomain");
  // All or nothing: one missing name or a port outside 1 to 65535 gives an empty address, which
  // Initialize recognises by its port of 0.
  if (port <= 0 || port > 65535 || address.host.empty() || address.domain.empty() || address.channelDomain.empty()) {
    return {};
  }
  address.port = port;
  return address;
}

std::string ChatController::ChatAppID() { return PropManager::GetConfigurationString("PhotonAppIdChat"); }

bool ChatController::Solo() { return GroupController::Instance().GetMyState() == GroupMember::State::SOLO; }

void ChatController::Awake() {
  // The first controller stays. A second one destroys its own object before it connects or adds a
  // listener, and its OnDestroy leaves the first one's connection alone because instance is not
  // itself.
  if (instance && instance != this) {
    platform::Object::Destroy(&GetGameObject());
    return;
  }
  if (onlineIndicator) onlineIndicator->SetActive(false);
  instance = this;
  Initialize();
  // Detached before it is kept, so that it does not hang under an object that goes away with its
  // scene.
  GetGameObject().GetTransform().SetParent(nullptr);
  platform::Object::DontDestroyOnLoad(&GetGameObject());
  sceneLoadedListener = platform::SceneManager::SceneLoaded().Add([this](platform::Scene scene, platform::LoadSceneMode) {
    const std::string name = scene.Name();
    const std::string active = platform::SceneManager::GetActiveScene().Name();
    // Leaving the garage ends the chat for a player without a party; a party needs it in battle
    // for its group records. The active scene is tested too, so that a scene loaded while the
    // garage stays active does not cut the connection.
    if (name != storage::Scene::GARAGE_PLAYER && name != storage::Scene::GARAGE_PLAYER_BACKGROUND &&
        active != storage::Scene::GARAGE_PLAYER && Solo()) {
      DisconnectChat(true);
    }
  });
}

void ChatController::Initialize() {
  initializing = true;
  // A negative time means that no channel is subscribed yet. It is reset at each start so that
  // OnSubscribed can set it again after a reconnect.
  initDoneAt = -1;
  platform::Log::Info("CHAT CONTROLLER: Start initialization...");
  gameVersion = GameSettings::PhotonId;
  platform::Log::Info("CHAT CONTROLLER: Game version " + gameVersion);
  const auto userId = DAL::Settings::UserId();
  // When the user id cannot be read, the chat id becomes empty and the start goes on.
  MyChatId = userId ? std::to_string(userId.Value()) : std::string();
  platform::Log::Info("CHAT CONTROLLER: My chat id " + MyChatId);
  currentChannel = platform::Localization::Language();
  // The client and its callbacks are made once; a later Initialize, as after a pause, connects the
  // same client again.
  if (!client) {
    client = std::make_unique<platform::ChatClient>();
    Listen();
  }
  platform::ChatServerAddress address = serverAddress;
  // An address set in serverAddress wins; the configuration is read only when that one has port 0.
  if (address.port == 0) address = ConfiguredAddress();
  if (address.port == 0) {
    platform::Log::Info("CHAT CONTROLLER: no chat service is configured");
    return;
  }
  const std::optional<std::string>& token = DAL::Settings::Token();
  client->Connect(address, ChatAppID(), gameVersion, MyChatId, token ? *token : std::string());
}

// The callbacks capture this controller, which owns the client. Both subscription callbacks end in
// OnSubscribed, which acts on the first one only.
void ChatController::Listen() {
  platform::ChatListener& listener = client->listener;
  listener.onConnected = [this] { OnConnected(); };
  listener.onDisconnected = [this] { OnChatDisconnected(); };
  listener.onStateChanged = [](platform::ChatState state) {
    platform::Log::Info(std::string("CHAT: Status changed: ") + platform::ChatStateName(state));
  };
  listener.onSubscribed = [this](const auto&, const auto&) { OnSubscribed(); };
  listener.onUserSubscribed = [this](const std::string&, const std::string&) { OnSubscribed(); };
  listener.onChannelMessages = [this](const std::string& channel, const auto& senders, const auto& texts) {
    OnChannelMessages(channel, senders, texts);
  };
  listener.onPrivateMessage = [this](const std::string& sender, const std::string& text, const std::string& channel) {
    OnPrivateMessage(sender, text, channel);
  };
  listener.onStatusUpdate = [this](const std::string& user, int status, bool, const std::string&) {
    OnStatus(user, status);
  };
  listener.onLog = [](const std::string& line) { platform::Log::Info("CHAT: Log message: " + line); };
}

void ChatController::FixedUpdate() {
  if (client) client->Service();
  // Ends the quiet time that OnSubscribed set: subscribed at 12.0, private records are handled
  // from the first step at 13.0 or later.
  if (initializing && initDoneAt >= 0 && platform::Time::GameTime() >= initDoneAt) initializing = false;
}

bool ChatController::IsConnected() const {
  if (!client) return false;
  const platform::ChatState state = client->State();
  // Every state but these two counts, so true does not yet mean that the front end is reached;
  // OnSubscribed asks for that state by name.
  return state != platform::ChatState::NotStarted && state != platform::ChatState::Disconnected;
}

bool ChatController::FriendIsOnline(const std::string& friendId) const {
  auto status = friendsStatuses.find(friendId);
  // A friend without a stored status counts as offline, and so does one with a status other than
  // Online.
  return status != friendsStatuses.end() && status->second == platform::ChatUserStatus::Online;
}

bool ChatController::HaveCashedMessages(const std::string& friendId) const {
  return std::any_of(cashedPrivateMessages.begin(), cashedPrivateMessages.end(),
                     [&](const CashedMessageData& line) { return line.senderId == friendId; });
}

std::vector<MessageData> ChatController::TakeCashedMessages(const std::string& senderId) {
  std::vector<MessageData> lines;
  for (const CashedMessageData& line : cashedPrivateMessages) {
    if (line.senderId == senderId) lines.push_back(line.messageData);
  }
  // With nothing taken the event is not raised. Otherwise the lines are erased before it, so that
  // listeners already find the cache without them.
  if (lines.empty()) return lines;
  std::erase_if(cashedPrivateMessages, [&](const CashedMessageData& line) { return line.senderId == senderId; });
  onCashedMessagesUpdated.Invoke();
  return lines;
}

void ChatController::OnConnected() {
  if (onlineIndicator) onlineIndicator->SetActive(true);
  platform::Log::Info("CHAT: Connected! Now subscribe on channels...");
  // Every language's channel is subscribed, but OnChannelMessages passes on only the lines of
  // currentChannel.
  std::vector<std::string> channels = platform::Localization::KnownLanguages();
  channels.emplace_back(GLOBAL_CHANNEL);
  for (const std::string& channel : channels) platform::Log::Info("-------------> Channel: " + channel);
  client->Subscribe(channels, HISTORY_COUNT);
  client->SetOnlineStatus(platform::ChatUserStatus::Online);
  // Once the list has come, the friends are watched for their status.
  const ListenerKey key = ListenerKey::Slot(this, 1);
  // The listener works once: it removes itself by its key when the list arrives. If this
  // controller has been replaced or finally disconnected by then, it does nothing more.
  FriendsController::OnFriendsUpdated.Add(Listener<>(key, [this, key] {
    FriendsController::OnFriendsUpdated.Remove(key);
    if (instance != this || !client) return;
    std::vector<std::string> friends;
    for (const FriendsController::Row& row : FriendsController::Friends) {
      // Invites sent or received are also rows of this list; only confirmed friends are watched.
      if (row.State == FriendsController::Status::Friendship) friends.push_back(std::to_string(row.Id));
    }
    client->AddFriends(friends);
  }));
  // Requested only after the listener is in place, so that an answer that comes at once is not
  // missed.
  FriendsController::GetFriendList();
}

void ChatController::OnSubscribed() {
  // The last condition lets only the first subscription of a start set the time; later ones would
  // push the end of the initialization back.
  if (!client || client->State() != platform::ChatState::ConnectedToFrontEnd || initDoneAt >= 0) return;
  platform::Log::Info("CHAT: Init done. Current channel: " + currentChannel);
  initDoneAt = platform::Time::GameTime() + 1.0f;
}

void ChatController::OnChatDisconnected() {
  if (onlineIndicator) onlineIndicator->SetActive(false);
  // Group records travel over this connection, so the party is given up when it is lost.
  GroupController::Instance().DropGroup();
  platform::Log::Info("<color=red>CHAT CONTROLLER: Disconnected</color>");
}

void ChatController::DisconnectChat(bool finalDisconnect) {
  platform::Log::Info("CHAT CONTROLLER: Disconecting...");
  // Raised before the client disconnects, so listeners run while the connection still exists.
  onChatDisconnected.Invoke();
  if (client) {
    client->Disconnect();
    client->StopBackgroundSender();
  }
  // After a disconnect that is not final the object, its client and its scene listener remain, and
  // Initialize can connect again.
  if (!finalDisconnect) return;
  SetEnabled(false);
  // Cleared at once, although the object lives half a second longer: a new controller can then
  // take the place, and OnDestroy does not disconnect a second time.
  if (instance == this) instance = nullptr;
  if (sceneLoadedListener != 0) {
    platform::SceneManager::SceneLoaded().Remove(sceneLoadedListener);
    // Zero marks the listener as removed, so OnDestroy does not remove it again.
    sceneLoadedListener = 0;
  }
  platform::Object::Destroy(&GetGameObject(), 0.5f);
}

void ChatController::OnDestroy() {
  // Still being the instance means that no final disconnect came first, so it is done now.
  if (instance == this) DisconnectChat(true);
  if (sceneLoadedListener != 0) platform::SceneManager::SceneLoaded().Remove(sceneLoadedListener);
  // The friends listener captures this controller and may still be waiting for the list, so it
  // must not outlive it.
  FriendsController::OnFriendsUpdated.Remove(ListenerKey::Slot(this, 1));
}

void ChatController::OnApplicationPause(bool paused) {
  // In a party the connection is left open through a pause, since dropping it would drop the group
  // as well. A solo player disconnects and starts anew on return, with a new quiet time for
  // private records.
  if (!Solo()) return;
  if (paused) {
    DisconnectChat(false);
  } else {
    Initialize();
  }
}

void ChatController::OnApplicationFocus(bool focused) {
  if (focused) GroupController::Instance().CheckGroupState();
}

// Every record carries the player's name as it is when sent: the name may be chosen or changed
// after the connection started.
void ChatController::SendNewMessage(const std::string& text) {
  if (!IsConnected()) return;
  MessageData record;
  record.userNickName = StringExtender::CleanBBCode(DataTransfer::UserData::Name);
  record.message = StringExtender::CleanBBCode(text);
  record.type = static_cast<int32_t>(Type::MESSAGE);
  record.userColorID = ChatCustomization::TextId;
  record.userGame = static_cast<int32_t>(GlobalVariables::GAME);
  client->PublishMessage(currentChannel, record.ToJson());
}

void ChatController::SendNewSticker(const std::string& stickerId) {
  if (!IsConnected()) return;
  MessageData record;
  record.userNickName = StringExtender::CleanBBCode(DataTransfer::UserData::Name);
  // A sticker travels as its id in the message field; the type tells the receiver how to read it.
  record.message = StringExtender::CleanBBCode(stickerId);
  record.type = static_cast<int32_t>(Type::STICKER);
  record.userColorID = ChatCustomization::TextId;
  record.userGame = static_cast<int32_t>(GlobalVariables::GAME);
  client->PublishMessage(currentChannel, record.ToJson());
}

void ChatController::SendNewPrivateMessage(const std::string& toUserId, const std::string& text, MessageData::Type type) {
  if (!IsConnected()) return;
  MessageData record;
  record.userNickName = StringExtender::CleanBBCode(DataTransfer::UserData::Name);
  // Sent as it is, unlike a channel line, because for group types the text is data that the markup
  // removal could damage.
  record.message = text;
  record.type = static_cast<int32_t>(type);
  // The receiver of a friend invite fills the level of the new row from this field.
  record.userLevel = DataTransfer::UserData::Level;
  record.userColorID = ChatCustomization::TextId;
  record.userGame = static_cast<int32_t>(GlobalVariables::GAME);
  client->SendPrivateMessage(toUserId, record.ToJson());
}

void ChatController::WeAcceptedFriend(const std::string& friendId) {
  platform::Log::Info("CHAT CONTROLLER: We accepted friend " + friendId);
  // Taken as online without waiting for the service; the next OnStatus for this user overwrites
  // it.
  friendsStatuses[friendId] = platform::ChatUserStatus::Online;
  if (client) client->AddFriends({friendId});
}

void ChatController::OnChannelMessages(const std::string& channel, const std::vector<std::string>& senders,
                                       const std::vector<std::string>& texts) {
  if (channel != currentChannel) return;
  ChatPanel* panel = ChatPanel::instance;
  if (!panel || !panel->IsOpen()) {
    // With the panel closed the notification gets the texts as they came, still JSON and not
    // passed through Cleaned.
    if (NewMessageNotification* notice = NewMessageNotification::Instance()) notice->ShowNotification(senders, texts);
    return;
  }
  // While a private chat is open, channel lines are neither shown nor cached here.
  if (panel->PrivateChat()) return;
  for (size_t i = 0; i < texts.size() && i < senders.size(); ++i) {
    auto record = MessageData::FromJson(texts[i]);
    if (!record) {
      platform::Log::Info("CHAT CONTROLLER: Cant deserialize MessageData!");
      // One unreadable record is skipped and the rest of the batch is still shown.
      continue;
    }
    panel->SpawnMessage(senders[i], Cleaned(std::move(*record)), false);
  }
  // Once for the whole batch, after all its lines exist.
  panel->RepositionMessages();
}

void ChatController::OnPrivateMessage(const std::string& sender, const std::string& text, const std::string& channel) {
  if (initializing) return;
  auto parsed = MessageData::FromJson(text);
  if (!parsed) {
    platform::Log::Info("CHAT CONTROLLER: Cant deserialize PrivateMessageData!");
    return;
  }
  // The range is checked before the number is used as a type, both in Cleaned and in the switch
  // below.
  if (parsed->type < 0 || parsed->type > MessageData::LastType) return;
  const MessageData record = Cleaned(std::move(*parsed));
  // A record with the own id as its sender is the player's own. The friend and group cases skip
  // such records, except DELETE_GROUP_MEMBER, which passes on both kinds.
  const bool fromOther = sender != MyChatId;
  // Empty when the sender's id is not a positive number; the cases that need a numeric id then do
  // nothing.
  const auto senderId = ParseId(sender);
  GroupController& group = GroupController::Instance();
  ChatPanel* panel = ChatPanel::instance;
  switch (record.TypeOf()) {
    case Type::BAN:
      if (!fromOther) {
        PropManager::SendGlobalMessage(platform::Localization::Get("1157"), 3.0f);
      } else if (panel) {
        panel->AddComplaintBan(sender);
      }
      break;
    case Type::INVITE_FRIEND: {
      if (!fromOther || !senderId) break;
      SoundPlayer::Play(Sound::Track::ChatInvite);
      platform::Log::Info("CHAT CONTROLLER: We got new invite!");
      FriendsController::Row row;
      row.Id = *senderId;
      row.Name = record.userNickName;
      row.State = FriendsController::Status::InviteReceived;
      // Clamped before the narrowing to 8 bits: a level of 300 becomes 255, where a plain cast
      // would give 44.
      row.Level = static_cast<uint8_t>(std::clamp(record.userLevel, 0, 255));
      FriendsController::AddNewInvite(std::move(row));
      break;
    }
    case Type::ACCEPT_FRIEND: {
      if (!fromOther || !senderId) break;
      // Only an invite the player sent to that user can be accepted.
      const bool invited = std::any_of(FriendsController::Friends.begin(), FriendsController::Friends.end(),
                                       [&](const FriendsController::Row& row) {
                                         return row.Id == *senderId && row.State == FriendsController::Status::InviteSent;
                                       });
      if (!invited) break;
      platform::Log::Info("CHAT CONTROLLER: User accepts our invite");
      // The friend has just answered, so he is shown as online until the service reports his
      // status.
      friendsStatuses[sender] = platform::ChatUserStatus::Online;
      client->AddFriends({sender});
      FriendsController::PlayerAcceptedOurInvate(*senderId);
      break;
    }
    case Type::DELETE_FRIEND:
      if (!fromOther || !senderId) break;
      platform::Log::Info("CHAT CONTROLLER: User deletes us from friends");
      FriendsController::SomeoneRemoveUs(sender);
      break;
    case Type::INVITE_TO_GROUP:
      if (!fromOther || !senderId) break;
      platform::Log::Info("CHAT CONTROLLER: User invites us in group");
      group.ProceedInvite(sender, record.message);
      break;
    case Type::ACCEPT_GROUP:
      if (!fromOther || !senderId) break;
      platform::Log::Info("CHAT CONTROLLER: User accepted our group. His member json: " + record.message);
      group.OnAcceptGroup(sender, record.message);
      break;
    case Type::DELETE_GROUP_MEMBER:
      if (!senderId) break;
      platform::Log::Info("CHAT CONTROLLER: User deleted from group");
      group.OnDeleteGroupMember(sender, record.message);
      break;
    case Type::START_GROUP_GAME: {
      if (!fromOther) break;
      int mode = 0;
      auto [end, failure] = std::from_chars(record.message.data(), record.message.data() + record.message.size(), mode);
      // The number must fill the whole message: "3x" is refused, and so is an empty text.
      if (failure != std::errc() || end != record.message.data() + record.message.size()) break;
      // Only the leader starts the party's match, and only in a mode played online.
      const GameMode gameMode = static_cast<GameMode>(mode);
      const bool online = gameMode == GameMode::Team_Battle || gameMode == GameMode::Death_Match ||
                          gameMode == GameMode::Capture_Point || gameMode == GameMode::Battle_Royale;
      if (!online || !group.FromLeader(sender)) break;
      platform::Log::Info("CHAT CONTROLLER: Leader started game!");
      GroupUI::StartFindingLeader(gameMode);
      break;
    }
    case Type::ALREADY_IN_GROUP:
      if (!fromOther) break;
      platform::Log::Info("CHAT CONTROLLER: Player already in other group!");
      PropManager::SendGlobalMessage(platform::Localization::Get("1179"), 3.0f);
      break;
    case Type::LEADER_GOES_GARAGE:
      if (!fromOther || !group.FromLeader(sender)) break;
      platform::Log::Info("CHAT CONTROLLER: Group leader goes out from battle");
      PropManager::SendGlobalMessage(platform::Localization::Get("1183"), 3.0f);
      // The notice is shown either way; the exit is called only for a player who is in a battle.
      if (SocialHooks::InBattle()) SocialHooks::Call(SocialHooks::exitBattle);
      break;
    case Type::UPDATE_GROUP:
      if (!fromOther || !senderId) break;
      platform::Log::Info("CHAT CONTROLLER: Message for UpdateGroup");
      group.UpdateGroup(sender, record.message);
      break;
    case Type::DECLINE_GROUP:
      if (!fromOther) break;
      platform::Log::Info(fmt::format("CHAT CONTROLLER: User {0} decline our group", sender));
      group.OnDeclineGroup(sender);
      break;
    case Type::MESSAGE:
    case Type::STICKER: {
      const bool windowOpen = panel && panel->IsOpen();
      // Another player's line makes a sound unless his private chat is open in front of the
      // player.
      if (fromOther && (!windowOpen || !panel->HavePrivateChatWith(sender))) SoundPlayer::Play(Sound::Track::ChatMessage);
      // A line goes straight to the panel only if the window is open and the line is the player's
      // own or belongs to the open chat; otherwise it is cached for TakeCashedMessages.
      if (windowOpen && (!fromOther || panel->HavePrivateChatWith(sender))) {
        panel->SpawnMessage(sender, record, true);
      } else {
        Cache(sender, record, channel);
      }
      break;
    }
  }
}

void ChatController::OnFriendListUpdate(const std::vector<platform::FriendInfo>& friends) {
  // A controller that is no longer the instance ignores the answer.
  if (instance == this) GroupUI::OnFriendsFound(friends);
}

void ChatController::Cache(const std::string& sender, MessageData record, const std::string& channel) {
  // Bounded per sender and in all: a flood from one sender never grows the cache without end.
  const size_t fromSender = static_cast<size_t>(std::count_if(
      cashedPrivateMessages.begin(), cashedPrivateMessages.end(),
      [&](const CashedMessageData& line) { return line.senderId == sender; }));
  if (fromSender >= MaxCachedPerSender) {
    // New lines are added at the end, so the first match is this sender's oldest.
    auto oldest = std::find_if(cashedPrivateMessages.begin(), cashedPrivateMessages.end(),
                               [&](const CashedMessageData& line) { return line.senderId == sender; });
    cashedPrivateMessages.erase(oldest);
  } else if (cashedPrivateMessages.size() >= MaxCachedInAll) {
    // Reached only by a sender below his own limit; the oldest line of all makes room, whoever
    // sent it. At most one line leaves for each one added, which is enough to hold the total.
    cashedPrivateMessages.erase(cashedPrivateMessages.begin());
  }
  cashedPrivateMessages.push_back({sender, std::move(record), channel});
  onCashedMessagesUpdated.Invoke();
}

void ChatController::OnStatus(const std::string& user, int status) {
  platform::Log::Info(fmt::format("CHAT CONTROLLER: Friend status changed: {0} now have status {1}", user, status));
  // Stored before the event, so that a listener calling FriendIsOnline gets the new status.
  friendsStatuses[user] = status;
  onFriendStatusChanged.Invoke(user, status);
}
