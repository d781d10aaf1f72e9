#pragma once
// The chat window. Least form until the window is built: it never exists, so the chat client
// treats it as closed (lines are cached, notices counted only when it is open).
#include <string>
#include <vector>

#include "social/MessageData.h"

class ChatPanel {
 public:
  static inline ChatPanel* instance = nullptr;

  // A chat line is selected in the window (the add-friend action names its author).
  static bool HasSelectedMessage() { return instance && instance->selectedMessage; }

  bool IsOpen() const { return open; }
  bool PrivateChat() const { return privateChat; }
  bool HavePrivateChatWith(const std::string& userId) const { return privateChat && privatePartner == userId; }
  void SpawnMessage(const std::string& sender, const MessageData& record, bool history);
  void RepositionMessages() {}
  void AddComplaintBan() { ++complaints; }
  // The private chat with that user: the lines cached from them while it was closed show first
  // (and leave the cache).
  void OpenPrivateChat(const std::string& userId);

  bool open = false;
  bool privateChat = false;
  bool selectedMessage = false;
  std::string privatePartner;
  int complaints = 0;
  // What the window was given to show: "<sender>|<text>" per line.
  std::vector<std::string> spawned;
};
