#include "social/ChatPanel.h"

void ChatPanel::SpawnMessage(const std::string& sender, const MessageData& record, bool /*history*/) {
  spawned.push_back(sender + "|" + record.message);
}
