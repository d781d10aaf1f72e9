#include "social/ChatPanel.h"

#include "social/ChatController.h"

void ChatPanel::SpawnMessage(const std::string& sender, const MessageData& record, bool /*history*/) {
  spawned.push_back(sender + "|" + record.message);
}

void ChatPanel::OpenPrivateChat(const std::string& userId) {
  privateChat = true;
  privatePartner = userId;
  if (ChatController* chat = ChatController::instance) {
    for (const MessageData& line : chat->TakeCashedMessages(userId)) SpawnMessage(userId, line, true);
  }
}
