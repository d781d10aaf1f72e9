#pragma once
// The room service of offline mode: a room of one that answers the client's requests as the
// server would, so that offline rooms, properties, calls and instantiation run through the
// client's one message path. Calls the sender already ran (All, Others) reach nobody else;
// calls the server would echo to the sender (master, the sender by actor, via server) come
// back.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/realtime/wire/Wire.h"

namespace platform {

class OfflineRoomService {
 public:
  static constexpr int32_t kLocalActor = 1;

  // The replies to one request, encoded as the server would send them.
  std::vector<std::vector<uint8_t>> Handle(std::span<const uint8_t> request, int64_t nowMs);
  void SetUserId(std::string userId) { userId_ = std::move(userId); }
  void Reset();

  // The dispatch table's handlers.
  void OnCreateRoom(const WireCreateRoom& m);
  void OnJoinRoom(const WireJoinRoom& m);
  void OnLeaveRoom(const WireLeaveRoom& m);
  void OnSetRoomProperties(const WireSetRoomProperties& m);
  void OnSetPlayerProperties(const WireSetPlayerProperties& m);
  void OnUpdateRoomOptions(const WireUpdateRoomOptions& m);
  void OnSetMasterClient(const WireSetMasterClient& m);
  void OnCall(const WireCall& m);
  void OnPing(const WirePing& m);
  void OnIgnored(const WireInstantiate&) {}
  void OnIgnoredDestroy(const WireDestroy&) {}
  void OnIgnoredState(const WireState&) {}

 private:
  template <typename Message>
  void Reply(const Message& message) {
    replies_.push_back(EncodeWireMessage(message));
  }
  void Fail(WireMessageType operation, WireError error, const char* message);
  void Enter(const std::string& name, bool created, const WireRoomOptions& options, bool hasPassword,
             const WireTable& playerProperties);

  std::string userId_;
  bool inRoom_ = false;
  WireRoomJoined room_;  // the room as last announced, kept current
  int64_t nowMs_ = 0;
  std::vector<std::vector<uint8_t>> replies_;
};

}  // namespace platform
