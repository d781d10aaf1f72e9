#pragma once
// The in-match chat's automatic messages. Least form until the chat is built: kill
// messages are counted with the last pair of actor numbers.
#include <string>

#include "platform/realtime/RealtimePlayer.h"

class AppChatSendingController {
 public:
  static AppChatSendingController& Instance() {
    static AppChatSendingController chat;
    return chat;
  }
  int killMessages = 0;
  int lastKiller = 0;
  int lastVictim = 0;
  void BroadcastKillMessage(const platform::PlayerPtr& killer, const platform::PlayerPtr& victim) {
    ++killMessages;
    lastKiller = killer ? killer->ActorNumber() : 0;
    lastVictim = victim ? victim->ActorNumber() : 0;
  }
  // The in-match chat line of a player's event ("<weapon>Killer" for a death in a zone).
  int eventMessages = 0;
  std::string lastEvent;
  void BroadcastPlayerEventMessage(const platform::PlayerPtr& /*player*/, const std::string& eventName) {
    ++eventMessages;
    lastEvent = eventName;
  }
  static void ResetForTests() { Instance() = AppChatSendingController(); }
};
