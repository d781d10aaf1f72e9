#pragma once
// What the 16-player room benchmarks share: an in-process room server, the own client on the
// shared realtime connection and 15 other players as raw clients of this process, whose
// avatars are light stand-ins that walk a circle and stream at the default send rate. Every
// remote copy on the own client exists and has had its first update once Fill() succeeds.
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreReset.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/engine/TestWorld.h"
#include "platform/realtime/Realtime.h"
#include "platform/runtime/PlatformRuntime.h"
#include "rooms/AvatarState.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"

namespace room_bench {

using Clock = std::chrono::steady_clock;

// Frames of the program's world and the other clients' service until `done`, for at most
// `limit` of real time.
inline bool PumpWithOthers(platform::TestWorld& world, const std::vector<std::shared_ptr<platform::RealtimeClient>>& others,
                           const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    world.Step();
    for (const auto& client : others) client->Service();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The stand-in avatar of another player: it walks a circle and writes the avatar stream.
class CircleWalker : public platform::NetworkBehaviour {
 public:
  CircleWalker() = default;
  CircleWalker(const CircleWalker& other) : NetworkBehaviour(other) {}
  float phase = 0.0f;

 protected:
  void Awake() override { ObserveState(); }
  void OnSerializeView(platform::StateStream& stream, const platform::MessageInfo&) override {
    if (!stream.IsWriting()) return;
    phase += 0.05f;
    AvatarState state;
    state.position = GetTransform().Position() + glm::vec3(std::cos(phase) * 3.0f, 0.0f, std::sin(phase) * 3.0f);
    state.yaw10 = AvatarState::PackYaw(phase * 57.3f);
    state.moveZ = 200;
    state.speed10 = 40;
    state.Write(stream);
  }
};

class SixteenPlayerRoom {
 public:
  static constexpr int kOthers = 15;

  // The world is the caller's, made after CoreReset::ResetAll() and outliving the room.
  explicit SixteenPlayerRoom(platform::TestWorld& world) : world_(world) {}
  ~SixteenPlayerRoom() {
    others_.clear();
    platform::ResetSharedRealtime();
    server_.Stop();
    CoreReset::ResetAll();
  }

  // The platform wired to a fresh room server and the avatar template registered; the map
  // and the mode's settings come next, before Fill().
  bool Start() {
    platform::ResetSharedRealtime();
    platform::PlatformRuntime::Wire();
    if (!server_.Start()) return false;
    port_ = static_cast<uint16_t>(server_.Port());
    PlayerTemplate::Register();
    return true;
  }

  // The own client creates the room, the others join it one by one, and everyone places an
  // avatar; true once every remote copy on the own client has had its first update.
  bool Fill() {
    // The light template the other players' clients build every avatar from.
    platform::GameObject* light = platform::GameObject::Create("LightPlayer");
    light->AddComponent<platform::NetworkView>();
    light->AddComponent<CircleWalker>();

    platform::RealtimeClient& self = platform::SharedRealtime();
    self.SetServer("127.0.0.1", port_);
    self.SetAuthUserId("self");
    self.Connect("1.0");
    platform::RoomOptions options;
    options.maxPlayers = kOthers + 1;
    bool ok = Pump([&] { return self.InLobby(); }) && self.CreateRoom("Bench", options) &&
              Pump([&] { return self.InRoom(); });
    for (int i = 0; ok && i < kOthers; ++i) {
      auto client = platform::RealtimeClient::Create();
      client->SetAuthUserId("other" + std::to_string(i));
      client->RegisterTemplate("Player", *light);
      others_.push_back(client);
      ok = client->Connect("127.0.0.1", port_, "1.0") && Pump([&] { return client->InLobby(); }) &&
           client->JoinRoom("Bench") && Pump([&] { return client->InRoom(); });
      if (ok) {
        const float angle = static_cast<float>(i) * 0.4f;
        avatars_.push_back(client->Instantiate(
            "Player", glm::vec3(std::cos(angle) * 8.0f, 0.5f, std::sin(angle) * 8.0f), glm::quat(1, 0, 0, 0)));
        ok = avatars_.back() != nullptr;
      }
    }
    ok = ok && self.Instantiate("Player", glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0)) != nullptr;
    return ok && Pump([&] {
             int copies = 0;
             for (PlayerManager_2* avatar : PlayerManager_2::All()) {
               const platform::NetworkView* view = avatar->View();
               copies += view && view->Client() == platform::SharedRealtimePtr() && !view->IsMine() &&
                         avatar->currentPacketTime > 0.0;
             }
             return copies == kOthers;
           });
  }

  // Frames and the other clients' service until `done`, for at most 10 s of real time.
  bool Pump(const std::function<bool()>& done) { return PumpWithOthers(world_, others_, done, std::chrono::seconds(10)); }

  void ServiceOthers() {
    for (auto& client : others_) client->Service();
  }
  const std::vector<std::shared_ptr<platform::RealtimeClient>>& Others() const { return others_; }
  // The avatar each of the others placed (its own, not the copy on the program's client).
  const std::vector<platform::GameObject*>& OthersAvatars() const { return avatars_; }

 private:
  platform::TestWorld& world_;
  peers::RoomServerPeer server_;
  uint16_t port_ = 0;
  std::vector<std::shared_ptr<platform::RealtimeClient>> others_;
  std::vector<platform::GameObject*> avatars_;
};

}  // namespace room_bench
