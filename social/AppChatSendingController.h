#pragma once
// The in-match chat's traffic: lines, kill lines and player events go to every player of the
// room (the sender included) as remote calls of the chat object's scene view, and what comes
// back is formatted and handed to the log. Offline matches show their lines at once.
#include <string>
#include <vector>

#include "core/RemoteCalls.h"

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/RealtimePlayer.h"

class AppChatMessagesHandler;
class VirtualPlayer;

class AppChatSendingController : public platform::NetworkBehaviour {
 public:
  // The chat object's view number, the same on every client.
  static constexpr int ViewId = 998;
  // A line longer than this is cut before it is sent.
  static constexpr size_t MaxLineCharacters = 150;
  static constexpr const char* Separator = "%Separ%";
  static constexpr const char* BlueChatColor = "[0099ff]";
  static constexpr const char* RedChatColor = "[ff0000]";
  static constexpr const char* DeathmatchChatColor = "[999999]";
  static constexpr const char* KillVerbKey = "0206";
  static constexpr const char* DefaultNicknameKey = "ui.killbar.defaultNickname";

  // The chat object of the running match scene (the last one created), or null.
  static AppChatSendingController* Instance() { return instance.Get(); }

  // Sends the own line (the player's text; its sender's name and colour are added by every
  // receiver from the room's record of the sender).
  void Broadcast(const std::string& text);
  // The killer's client reports a kill, a player's own client an event about him, through
  // the match scene's chat (nothing is sent when it has none); the offline match shows its
  // kill lines on its own chat.
  static void BroadcastKillMessage(const platform::PlayerPtr& killer, const platform::PlayerPtr& victim);
  static void BroadcastOfflineKillMessage(const VirtualPlayer& killer, const VirtualPlayer& victim);
  static void BroadcastPlayerEventMessage(const platform::PlayerPtr& player, const std::string& key);

  // The line a kill shows: empty outside team and deathmatch modes.
  static std::string GetKillMessage(const VirtualPlayer& killer, const VirtualPlayer& victim);
  // The colour and name prefix of the sender's chat line.
  static std::string FormatPrefix(const VirtualPlayer& sender);
  // The room's record of a player as the match lists keep it.
  static VirtualPlayer RecordOf(const platform::RealtimePlayer& player);
  // A player event's line: the player coloured as a kill line colours him, then the key.
  static std::string EventLine(const VirtualPlayer& player, const std::string& key);
  // The remote calls the chat object receives, for the module's list.
  static const std::vector<RemoteCallRule>& CallRules();
  // "%Separ%key%Separ%" parts replaced by their localised text, separators dropped.
  static std::string Localize(const std::string& text);

  AppChatMessagesHandler* log = nullptr;

  // What this run asked the chat to send, for the callers' tests: kills with the last pair of
  // actor numbers, and player events with the last key.
  static inline int killMessages = 0;
  static inline int lastKiller = 0;
  static inline int lastVictim = 0;
  static inline int eventMessages = 0;
  static inline std::string lastEvent;
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(const std::string& line);
  bool Send(const char* method, platform::RealtimeArgs args);
  static std::string TeamColored(const VirtualPlayer& record);
  static std::string PlayerColored(const VirtualPlayer& record);
  // The own player's record: the local room player with the own team.
  static VirtualPlayer OwnRecord();

  static inline platform::Ref<AppChatSendingController> instance;
};
