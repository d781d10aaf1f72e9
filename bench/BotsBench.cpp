// Bots in a bot deathmatch on a shipped map: the CPU of one frame with 8 to 64 bots fighting
// (their sight rays and path queries a frame as counters), and one path query of ours beside
// Detour's own on the same mesh.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "bots/BotController.h"
#include "bots/BotEyes.h"
#include "bots/BotPanel.h"
#include "combat/weapons/WeaponResources.h"
#include "core/CoreReset.h"
#include "core/GameModules.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/maps/MapLoader.h"
#include "platform/nav/NavMesh.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "rooms/ModeController.h"

namespace {

using namespace platform;

constexpr const char* kMap = "Wonderful_House";

std::string ReadGameData() {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The map with its bot registry, in a bot deathmatch.
struct BotArena {
  std::unique_ptr<TestWorld> world;

  BotArena() {
    PlatformRuntime::Reset();
    CoreReset::ResetAll();
    Resources::SetAssetsRoot(std::string(CLIENT_SOURCE_DIR) + "/assets");
    LoadSharedGameData(std::string_view(ReadGameData()));
    world = std::make_unique<TestWorld>();
    WeaponResources::RegisterAll();
    GameModules::Installed().RegisterRun();
    ModeController::SetModeGame(GameMode::Bot_Death_Match);
    Random::Global().InitState(11);
    MapLoader::Load(kMap);
    GameObject::Create("BotPanel")->AddComponent<BotPanel>();
  }
  ~BotArena() {
    world.reset();
    CoreReset::ResetAll();
    PlatformRuntime::Reset();
    ResetSharedGameData();
  }
};

// Bots of every definition in turn, immortal so that the count holds, fighting for 3 s first.
void BM_BotDeathmatchFrame(benchmark::State& state) {
  BotArena arena;
  std::vector<std::string> keys;
  for (std::string_view key : SharedGameData().Keys(BotPanel::Schema)) keys.emplace_back(key);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    VirtualPlayer record;
    record.Id = keys[static_cast<size_t>(i) % keys.size()] + "#" + std::to_string(i);
    record.PlayerType = VirtualPlayer::Type::Bot;
    if (BotController* bot = BotPanel::SpawnBot(record)) bot->hp = bot->maxHP = 1e9f;
  }
  arena.world->RunFor(3.0);
  const uint64_t rays = BotEyes::sightRays;
  const uint64_t paths = NavMesh::PathQueries();
  for (auto _ : state) arena.world->Step();
  const double frames = static_cast<double>(state.iterations());
  state.counters["bots"] = static_cast<double>(BotPanel::AllBots().size());
  state.counters["sight_rays_per_frame"] = static_cast<double>(BotEyes::sightRays - rays) / frames;
  state.counters["path_queries_per_frame"] = static_cast<double>(NavMesh::PathQueries() - paths) / frames;
}
BENCHMARK(BM_BotDeathmatchFrame)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

// From one corner of the map to the other, round its boxes.
const glm::vec3 kFrom(-50.0f, 0.0f, -50.0f);
const glm::vec3 kTo(50.0f, 0.0f, 45.0f);

void BM_NavMeshPath(benchmark::State& state) {
  BotArena arena;
  const std::shared_ptr<NavMesh> mesh = NavMesh::ForActiveScene();
  std::vector<glm::vec3> corners;
  for (auto _ : state) {
    mesh->FindPath(kFrom, kTo, &corners);
    benchmark::DoNotOptimize(corners.data());
  }
  state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavMeshPath)->Unit(benchmark::kMicrosecond);

// The same query straight through Detour: nearest polygons, the polygon path, its corners.
void BM_DetourPath(benchmark::State& state) {
  BotArena arena;
  const std::shared_ptr<NavMesh> mesh = NavMesh::ForActiveScene();
  dtNavMeshQuery* query = mesh->Query();
  dtQueryFilter filter;
  const float extents[3] = {2.0f, 4.0f, 2.0f};
  std::array<dtPolyRef, 512> path{};
  std::array<float, 256 * 3> points{};
  int count = 0;
  for (auto _ : state) {
    dtPolyRef start = 0, end = 0;
    float from[3], to[3];
    query->findNearestPoly(&kFrom.x, extents, &filter, &start, from);
    query->findNearestPoly(&kTo.x, extents, &filter, &end, to);
    int polygons = 0;
    query->findPath(start, end, from, to, &filter, path.data(), &polygons, static_cast<int>(path.size()));
    query->findStraightPath(from, to, path.data(), polygons, points.data(), nullptr, nullptr, &count, 256);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["corners"] = static_cast<double>(count);
}
BENCHMARK(BM_DetourPath)->Unit(benchmark::kMicrosecond);

}  // namespace
