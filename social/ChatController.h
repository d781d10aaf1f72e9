#pragma once
// The client's one connection to the chat service (platform::ChatClient): it joins one channel
// per known language plus "Global", publishes the player's lines and stickers on the current
// language's channel, and carries the private-message protocol: private chat, friendship
// notices (FriendsController) and parties (GroupController), each a MessageData record. It
// keeps the friends' online statuses and caches private lines that arrive while no private
// chat with their sender is open. A scene component of the garage kept across scene loads
// while a party needs it; a second one removes itself. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/chat/ChatClient.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "social/MessageData.h"

struct CashedMessageData {
  std::string senderId;
  MessageData messageData;
  std::string channel;
};

class ChatController : public platform::Component, public platform::RealtimeCallbacks {
 public:
  static constexpr const char* GLOBAL_CHANNEL = "Global";
  static constexpr int HISTORY_COUNT = 50;
  // Cached private lines kept per sender and in all (the oldest go first).
  static constexpr size_t MaxCachedPerSender = 50;
  static constexpr size_t MaxCachedInAll = 500;

  static inline ChatController* instance = nullptr;
  static inline Event<ChatController> onCashedMessagesUpdated{EventStart::EmptyHandler};
  static inline Event<ChatController, const std::string&, int> onFriendStatusChanged{EventStart::Empty};
  // Raised by every explicit disconnection (DisconnectChat): the garage badges stop reconnecting.
  static inline Event<ChatController> onChatDisconnected{EventStart::Empty};

  // Where the chat service is: this address when set (tests), else the configuration's.
  static inline platform::ChatServerAddress serverAddress;
  static platform::ChatServerAddress ConfiguredAddress();

  std::string MyChatId;
  std::vector<CashedMessageData> cashedPrivateMessages;
  std::map<std::string, int> friendsStatuses;
  platform::Ref<platform::GameObject> onlineIndicator;

  void Initialize();
  void DisconnectChat(bool finalDisconnect);
  bool IsConnected() const;
  bool FriendIsOnline(const std::string& friendId) const;
  bool HaveCashedMessages(const std::string& friendId) const;
  // The lines cached from that sender, oldest first; they leave the cache.
  std::vector<MessageData> TakeCashedMessages(const std::string& senderId);
  void SendNewMessage(const std::string& text);
  void SendNewSticker(const std::string& stickerId);
  void SendNewPrivateMessage(const std::string& toUserId, const std::string& text, MessageData::Type type);
  void WeAcceptedFriend(const std::string& friendId);
  static std::string ChatAppID();
  // A received record as it may show: name and line (or sticker id) without markup or control
  // characters, cut to the shown length.
  static MessageData Cleaned(MessageData record);

  const std::string& CurrentChannel() const { return currentChannel; }
  bool Initializing() const { return initializing; }
  platform::ChatClient* Client() { return client.get(); }

  static void ResetForTests();

  // The room service's answer to a friend search: the party's leader search (GroupUI).
  void OnFriendListUpdate(const std::vector<platform::FriendInfo>& friends) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  void Listen();
  void OnConnected();
  void OnChatDisconnected();
  void OnSubscribed();
  void OnChannelMessages(const std::string& channel, const std::vector<std::string>& senders,
                         const std::vector<std::string>& texts);
  void OnPrivateMessage(const std::string& sender, const std::string& text, const std::string& channel);
  void OnStatus(const std::string& user, int status);
  void Cache(const std::string& sender, MessageData record, const std::string& channel);
  static bool Solo();

  std::unique_ptr<platform::ChatClient> client;
  std::string gameVersion;
  std::string currentChannel;
  bool initializing = false;
  float initDoneAt = -1;  // game time at which the initialisation flag clears
  int sceneLoadedListener = 0;
};
