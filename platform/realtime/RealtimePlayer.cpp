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
