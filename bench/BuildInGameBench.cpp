// Building during a battle-royale match on a map with 480 placed blocks standing (the room
// limit of a crafted map): one frame of the world with the own preview following the view
// among them (camera and ground rays, the overlap probe, the magnet search), and one block
// placed through the fire control and broken again, so that 480 keep standing.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "builder/BlocksParamsData.h"
#include "core/CoreReset.h"
#include "core/GlobalVariables.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "match/build/BuildInGameController.h"
#include "match/build/BuildInGameDamage.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/resource/Resources.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "rooms/SceneObjectInstantiater.h"
#include "server/userdata/Maps.h"
#include "ui/Inventory.h"

namespace {

constexpr int kStanding = 480;

std::string Catalog() {
  std::string catalog = "@Maps Flat\nModes=7\nHeight=-50\nMapLevel=1\nMaxPlayers=8\n";
  for (int slot = 0; slot < 5; ++slot) {
    catalog += "@BuildElements BuildElement_" + std::to_string(19 + slot) + "\nHP=600\nCategory=0\nSlot=" +
               std::to_string(slot) + "\nWOOD=5\nSet=WOOD\n";
  }
  return catalog;
}

// The own avatar on a floor, the building controllers, and 480 blocks placed by the fire
// control in rows of 24, the avatar stepping along the rows.
class BuildingMatch {
 public:
  BuildingMatch() {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
    platform::LoadSharedGameData(std::string_view(Catalog()));
    DataTransfer::Maps::GetMaps();
    PlayerTemplate::Register();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    BuildInGameController::RegisterTemplates();
    platform::GameObject* floor = platform::GameObject::Create("Floor");
    floor->AddComponent<platform::BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f), glm::vec3(0.0f, -0.5f, 0.0f));
    objects = platform::GameObject::Create("SceneObjects")->AddComponent<SceneObjectInstantiater>();
    SceneObjectInstantiater::Instance = objects;
    controller = platform::GameObject::Create("BuildInGameController")->AddComponent<BuildInGameController>();
    platform::GameObject* object = platform::Resources::Instantiate("Player", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    world.Step();
    avatar = object->GetComponent<PlayerManager_2>();
    avatar->motor.body->SetEnabled(false);
    BattleRoyaleCraftState::Resource().AddResByResType(BattleRoyaleResources::ResType::WOOD, 5 * (kStanding + 1));
    Inventory::LastBuildSlot = 0;
    controller->SelectElement(0, true);
    for (int i = 0; i < kStanding; ++i) {
      StandAt(glm::vec3(-60.0f + 5.0f * static_cast<float>(i % 24), 0.0f, -60.0f + 5.0f * static_cast<float>(i / 24)));
      PlaceOne();
    }
  }
  ~BuildingMatch() { CoreReset::ResetAll(); }

  void StandAt(const glm::vec3& at) { avatar->GetTransform().SetPosition(at); }
  // Fires until the preview of the moment is placed (its first 0.1 s it may not be).
  void PlaceOne() {
    const int before = BuildInGameController::placedBlocks;
    GlobalVariables::isFire = true;
    for (int frame = 0; frame < 30 && BuildInGameController::placedBlocks == before; ++frame) world.Step();
    GlobalVariables::isFire = false;
  }

  platform::TestWorld world;
  SceneObjectInstantiater* objects = nullptr;
  BuildInGameController* controller = nullptr;
  PlayerManager_2* avatar = nullptr;
};

void BM_BuildPreviewFrameAmong480Blocks(benchmark::State& state) {
  BuildingMatch match;
  float x = -60.0f;
  for (auto _ : state) {
    x = x > 60.0f ? -60.0f : x + 0.1f;
    match.StandAt({x, 0.0f, 2.5f});
    match.world.Step();
  }
  state.counters["standing"] = static_cast<double>(match.objects->listSceneObjects.size());
}
BENCHMARK(BM_BuildPreviewFrameAmong480Blocks)->Unit(benchmark::kMicrosecond);

void BM_PlaceAndBreakABlockAmong480(benchmark::State& state) {
  BuildingMatch match;
  match.StandAt({0.0f, 0.0f, 70.0f});
  for (auto _ : state) {
    BattleRoyaleCraftState::Resource().AddResByResType(BattleRoyaleResources::ResType::WOOD, 5);
    const int before = static_cast<int>(match.objects->listSceneObjects.size());
    match.PlaceOne();
    // The newest block breaks for everybody, as when its hit points run out.
    if (static_cast<int>(match.objects->listSceneObjects.size()) > before) {
      match.objects->DestroyOnOthers(match.objects->listSceneObjects.rbegin()->first);
    }
    match.world.Step();
  }
  state.counters["standing"] = static_cast<double>(match.objects->listSceneObjects.size());
}
BENCHMARK(BM_PlaceAndBreakABlockAmong480)->Unit(benchmark::kMicrosecond);

}  // namespace
