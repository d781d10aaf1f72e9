// One client's frame in a 16-player match on "Wonderful_House": its own avatar (motor,
// capsule and physics on the map's colliders) and 15 remote avatars whose owners stream at
// the default send rate (20 Hz) through the in-process room server. Frames are paced at
// 60 per second of real time so that the streams arrive as they would in play; only the
// client's own frame (servicing its connection, the stream reads, every avatar's fixed
// step, smoothing and animation) is timed. The other players are raw clients in this
// process, serviced outside the timed part; their avatars are light stand-ins that only
// write the stream.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/RoomBenchSupport.h"
#include "core/CoreReset.h"
#include "match/battleroyale/LootScene.h"
#include "platform/data/Base64.h"
#include "platform/data/Png.h"
#include "platform/realtime/NetworkView.h"
#include "platform/render/Renderer.h"
#include "rooms/PlayerSuit.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/SceneObjectInstantiater.h"
#include "server/userdata/CustomSkinPicture.h"
#include "platform/engine/TestWorld.h"
#include "platform/maps/MapLoader.h"
#include "rooms/PlayerManager_2.h"

namespace {

using room_bench::Clock;

// The room filled on "Wonderful_House"; false, with the benchmark skipped, when it is not.
bool FillOnTheMap(benchmark::State& state, room_bench::SixteenPlayerRoom& room) {
  if (!room.Start()) {
    state.SkipWithError("room server did not start");
    return false;
  }
  platform::MapLoader::Load("Wonderful_House");
  if (!room.Fill()) {
    state.SkipWithError("the room did not fill");
    return false;
  }
  return true;
}

// One own frame at the next 60th of a second of real time, after the other clients' service;
// returns the frame's seconds.
double PacedOwnFrame(platform::TestWorld& world, room_bench::SixteenPlayerRoom& room, Clock::time_point& next) {
  next += std::chrono::microseconds(16667);
  std::this_thread::sleep_until(next);
  room.ServiceOthers();
  const auto start = Clock::now();
  world.Step();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OwnFrameWith15StreamingAvatars(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!FillOnTheMap(state, room)) return;
  auto next = Clock::now();
  for (auto _ : state) state.SetIterationTime(PacedOwnFrame(world, room, next));
  state.counters["avatars"] = static_cast<double>(PlayerManager_2::All().size());
}
BENCHMARK(BM_OwnFrameWith15StreamingAvatars)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same room while one of the others floods it with avatars: 200 "Player" instantiations a
// frame, each destroyed at once, as fast as a hostile client can send them. The room server
// lets a member make 20 at once and then 60 a second, so that much reaches the victim, which
// builds each as the game's avatar. Timed: the victim's frame; reported beside it the worst
// frame and the avatars the victim held at most.
void BM_OwnFrameUnderAnAvatarFlood(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!FillOnTheMap(state, room)) return;
  const std::shared_ptr<platform::RealtimeClient>& hostile = room.Others().front();
  auto next = Clock::now();
  double worst = 0.0;
  size_t most = 0;
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      if (platform::GameObject* made = hostile->Instantiate("Player", glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0)))
        hostile->Destroy(made);
    }
    const double seconds = PacedOwnFrame(world, room, next);
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    most = std::max(most, PlayerManager_2::All().size());
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["avatars_at_most"] = static_cast<double>(most);
}
BENCHMARK(BM_OwnFrameUnderAnAvatarFlood)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// A painted skin as it travels: a 512 x 512 picture (the largest a copy takes) as base64 PNG,
// one pixel changed by `n` so that every one is a new look to decode.
std::string PaintedSkin(uint32_t n) {
  platform::RgbaImage picture;
  picture.width = CustomSkinPicture::MaxSide;
  picture.height = CustomSkinPicture::MaxSide;
  picture.pixels.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4, 0x80);
  for (int byte = 0; byte < 4; ++byte) picture.pixels[static_cast<size_t>(byte)] = static_cast<uint8_t>(n >> (8 * byte));
  auto png = platform::Png::Encode(picture);
  return png ? platform::Base64::Encode(png.Value()) : std::string();
}

// The same room while one of the others changes its look 10 times a frame: a new painted skin
// in its player properties and "ChangeSkinRemote" to everybody each time. A copy puts on at
// most a few looks a second (each decodes the picture), the rest waits for the owner's latest.
void BM_OwnFrameUnderASkinChangeFlood(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!FillOnTheMap(state, room)) return;
  const std::shared_ptr<platform::RealtimeClient>& hostile = room.Others().front();
  platform::NetworkView* hostileView = room.OthersAvatars().front()->GetComponent<platform::NetworkView>();
  std::vector<std::string> skins;
  for (uint32_t n = 0; n < 64; ++n) skins.push_back(PaintedSkin(n));
  if (skins.front().empty()) return state.SkipWithError("the painted skin did not encode");
  auto next = Clock::now();
  double worst = 0.0;
  size_t sent = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i, ++sent) {
      platform::RealtimeTable look;
      look.Set(platform::RealtimeValue(PhotonKeys::PLAYER_SKIN), platform::RealtimeValue(skins[sent % skins.size()]));
      hostile->LocalPlayer()->SetCustomProperties(look);
      hostileView->Call("ChangeSkinRemote", platform::CallTarget::Others);
    }
    const double seconds = PacedOwnFrame(world, room, next);
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  // The hostile's copy here wears a painted skin: the flood got through, within its allowance.
  bool wearsPainted = false;
  for (PlayerManager_2* avatar : PlayerManager_2::All()) {
    const platform::NetworkView* view = avatar->View();
    if (!view || view->Client() != platform::SharedRealtimePtr() || view->OwnerActorNumber() != hostile->LocalPlayer()->ActorNumber() ||
        !avatar->playerSuit)
      continue;
    for (const auto& renderer : avatar->playerSuit->renderers) {
      auto material = renderer ? renderer->SharedMaterial() : nullptr;
      wearsPainted = wearsPainted || (material && material->name == "custom");
    }
  }
  state.counters["copy_wears_painted"] = wearsPainted;
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["changes_sent"] = static_cast<double>(sent);
  state.counters["skin_kB"] = static_cast<double>(skins.front().size()) / 1024.0;
}
BENCHMARK(BM_OwnFrameUnderASkinChangeFlood)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same room in a battle-royale match while one of the others sends 200 built blocks a
// frame ("CreateOnOthers" of its own ids to the match's scene objects). A member builds at
// most a few dozen a second at a receiver; the rest is dropped.
void BM_OwnFrameUnderABlockCreationFlood(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!FillOnTheMap(state, room)) return;
  ModeController::SetModeGame(GameMode::Battle_Royale);
  SceneObjectInstantiater* objects = BattleRoyale::AddSceneObjects();
  const std::shared_ptr<platform::RealtimeClient>& hostile = room.Others().front();
  // The hostile's side of the same scene view, on its own connection.
  platform::GameObject* hostileSide = platform::GameObject::Create("HostileSceneObjects");
  platform::NetworkView* hostileView = hostileSide->AddComponent<platform::NetworkView>();
  if (!objects || !hostileView->SetSceneViewId(BattleRoyale::SceneObjectsViewId, hostile))
    return state.SkipWithError("the scene objects were not set up");
  const int hostileActor = hostile->LocalPlayer()->ActorNumber();
  int counter = 0;
  auto next = Clock::now();
  double worst = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i, ++counter) {
      const glm::vec3 at(static_cast<float>(counter % 100) * 2.0f, 0.0f, static_cast<float>(counter / 100 % 100) * 2.0f);
      hostileView->Call("CreateOnOthers", platform::CallTarget::Others,
                        {platform::RealtimeValue(at), platform::RealtimeValue(glm::quat(1, 0, 0, 0)),
                         platform::RealtimeValue(int32_t{19}),
                         platform::RealtimeValue(int32_t{hostileActor * SceneObjectInstantiater::IdsPerActor + counter}),
                         platform::RealtimeValue(static_cast<int32_t>(SceneObjectInstantiater::TYPEOBJECT::BUILD)),
                         platform::RealtimeValue()});
    }
    const double seconds = PacedOwnFrame(world, room, next);
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["blocks_sent"] = counter;
  state.counters["blocks_taken"] = static_cast<double>(objects->listSceneObjects.size());
}
BENCHMARK(BM_OwnFrameUnderABlockCreationFlood)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
