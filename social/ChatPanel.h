#pragma once
// The chat window's logic and widgets: the public chat of the current language channel or a
// private chat with one friend. It sends the player's lines through the chat client, filters
// them with the bad-words list, keeps the daily chat bans on the device (bad-word offences and
// complaints received), lets the player complain about another player or invite him as a
// friend, and keeps each private conversation in the protected store. The menu panel of the
// interface (ui) carries this component and forwards its opening and closing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "social/ChatController.h"
#include "social/MessageData.h"
#include "social/MessageUI.h"

class ChatPanel : public platform::Component {
 public:
  static inline ChatPanel* instance = nullptr;

  static constexpr const char* INITIAL_INPUT_VALUE = ">>";
  static constexpr float SEND_BUTTON_DURATION = 3.0f;
  static constexpr int MAX_BAN_BAD_WORDS = 2;
  static constexpr int MAX_BAN_COMPLAINT = 16;
  static constexpr const char* PREFS_BAD_WORDS = "ChatBanBadWords";
  static constexpr const char* PREFS_COMPLAINT = "ChatBanComplaint";
  static constexpr const char* PREFS_COMPLAINTED_PLAYERS = "ChatComplaintedPlayers";
  // The players whose complaints were counted today, each preceded by a vertical bar: one
  // player's complaints count once a day.
  static constexpr const char* PREFS_COMPLAINERS = "ChatComplainers";
  static constexpr const char* PREFS_CHECK_DATE = "ChatCheckDate";
  static constexpr const char* PREFS_HISTORY = "ChatPrivateHistory_";
  static constexpr const char* BubblesName = "Messages";

  // A line is selected in the window (the add-friend action names its author).
  static bool HasSelectedMessage() { return instance && MessageUI::Selected; }
  // Whether a "|"-separated id list names that id (whole ids only).
  static bool ListHolds(const std::string& list, const std::string& id);
  static std::string HistoryKey(const std::string& friendId) { return PREFS_HISTORY + friendId; }
  // The stored private conversation with that friend, oldest first (an unreadable one is empty).
  static std::vector<CashedMessageData> LoadHistory(const std::string& friendId);

  // Opening parameters: public, or private with the friend's id and nickname.
  void Open(bool privateChat, const std::string& friendId, const std::string& friendName);
  void Close();

  bool IsOpen() const { return open; }
  bool PrivateChat() const { return privateChat; }
  const std::string& FriendId() const { return friendId; }
  bool HavePrivateChatWith(const std::string& userId) const { return privateChat && friendId == userId; }
  bool ControlsEnabled() const { return controlsEnabled; }
  bool AutoScroll() const { return autoScroll; }
  const std::vector<platform::Ref<MessageUI>>& Shown() const { return shown; }

  void SpawnMessage(const std::string& userId, const MessageData& record, bool saveToHistory);
  void RepositionMessages();
  void ResetView();
  // A complaint from that player arrived (counted once a day per complainer).
  void AddComplaintBan(const std::string& complainer);
  void SendNewMessage();
  void SendNewSticker(const std::string& stickerId);
  void SwitchAutoscroll();
  // The selected bubble's actions.
  void ComplaintBadGuy();
  void AddFriend();
  void AddToGroup();
  // A tap on a bubble.
  void OnBubbleTap(MessageUI& bubble);

  // Widgets, set by the panel's builder.
  platform::Ref<platform::UIInput> _input;
  platform::Ref<platform::UILabel> _prompt;
  platform::Ref<platform::UILabel> _title;
  platform::Ref<platform::GameObject> _tabs;
  platform::Ref<platform::GameObject> _loadingIndicator;
  platform::Ref<platform::GameObject> _privateIndicator;
  platform::Ref<platform::GameObject> _onlineLamp;
  platform::Ref<platform::GameObject> _messages;
  platform::Ref<platform::GameObject> _autoscrollIcon;
  std::vector<platform::Ref<platform::UIButton>> _controls;
  int _maxMessagesHistory = 50;
  int frameBottomInset = 0;

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void DailyCheck();
  void EnableChatControls(bool on, const std::string& promptKey);
  void SetControlsByFriend();
  void CountBadWord();
  void StoreHistory(const CashedMessageData& line);
  void OnFriendStatusChanged(const std::string& user, int status);
  void OnFriendsUpdated();
  void StopWatching();

  bool open = false;
  bool privateChat = false;
  bool controlsEnabled = true;
  bool autoScroll = false;
  bool watchingStatus = false;
  bool watchingList = false;
  std::string friendId;
  std::string friendName;
  float loadingUntil = -1;
  float sendLockedUntil = -1;
  std::vector<platform::Ref<MessageUI>> pool;
  std::vector<platform::Ref<MessageUI>> shown;
};
