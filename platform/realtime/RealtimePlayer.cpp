/*
 * Connects a player object to its client for master checks and property writes, and cleans
 * nicknames; the weak client pointer is locked for each call, so a player held after the client is
 * gone simply gets false or a local change.
 */
#include "platform/realtime/RealtimePlayer.h"

#include "platform/log/Log.h"
#include "platform/realtime/RealtimeClient.h"

namespace platform {

bool RealtimePlayer::IsMasterClient() const {
  auto client = client_.lock();
  return client && client->InRoom() && client->CurrentRoom()->MasterClientId() == actorNumber_;
}

bool RealtimePlayer::SetCustomProperties(const RealtimeTable& changes, const RealtimeTable& expected) {
  auto client = client_.lock();
  return client && client->SetPlayerProperties(shared_from_this(), changes, expected);
}

std::string RealtimePlayer::CleanNickName(std::string_view name) {
  std::string clean;
  size_t characters = 0;
  for (size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    // The lead byte gives the sequence length: 0xE2 shifted right by 4 is 0xE, so 3 bytes.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // Ends at a sequence cut off by the end of the text, and makes reading name[i + 1] below
    // valid.
    if (i + length > name.size()) break;
    const bool c1Control = lead == 0xC2 && length == 2 && static_cast<unsigned char>(name[i + 1]) < 0xA0;
    if (lead < 0x20 || lead == 0x7F || (length == 1 && lead >= 0x80) || c1Control) {  // a control or a stray byte
      i += c1Control ? 2 : 1;
      continue;
    }
    // Counts kept characters only, so removed controls do not use up the limit.
    if (++characters > kMaxNickNameCharacters) break;
    clean.append(name.substr(i, length));
    i += length;
  }
  return clean;
}

bool RealtimePlayer::SetNickName(std::string nickName) {
  if (!isLocal_) {
    Log::Warning("Realtime: only the local player's nickname can be set");
    return false;
  }
  nickName_ = std::move(nickName);
  auto client = client_.lock();
  if (!client || !client->InRoom()) return true;  // goes with the next join
  RealtimeTable change;
  change.Set(RealtimeValue(kNickNameKey), RealtimeValue(nickName_));
  return client->Send(WireSetPlayerProperties{actorNumber_, change, {}});
}

}  // namespace platform
