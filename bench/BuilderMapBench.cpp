// A user-built map of 5,000 blocks: saved (collected from the scene, JSON, zlib, base64 as the
// map cache carries it) and loaded (decoded, parsed, and built into the builder scene with its
// objects and colliders); and the decode of a hostile 4 MB map that its caps refuse.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "builder/BuildedMapGuard.h"
#include "builder/BuilderController.h"
#include "core/CoreReset.h"
#include "platform/data/Json.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "rooms/MapCachePayload.h"
#include "core/GameModules.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserCraftItems.h"
#include "server/userdata/UserMaps.h"

namespace {

using Vantor::Legacy::DidArere::BuildedMapData;
using Vantor::Legacy::DidArere::ProductPosition;

constexpr int kBlocks = 5000;

// Lays the blocks on a grid of 50 by 50, 3 units apart, in layers 4 units high, so 5,000 blocks
// fill exactly two layers and no two share a place. Block 2651, for example, has x = -70 + 1 * 3 =
// -67, y = 4, z = -70 + 3 * 3 = -61, a turn of 270 degrees and id 6.
BuildedMapData BigMap() {
  BuildedMapData map;
  map.mapName = "Bench";
  map.terrain = map.envir = map.sky = map.material = 1;
  for (int i = 0; i < kBlocks; ++i) {
    ProductPosition block;
    // Ids run from 1 to 18, the same range that PrepareBuilder hands out to the user; widen both
    // together.
    block.id = 1 + i % 18;
    block.pX = static_cast<float>(-70 + (i % 50) * 3);
    block.pY = static_cast<float>((i / 2500) * 4);
    block.pZ = static_cast<float>(-70 + (i / 50) % 50 * 3);
    block.rY = static_cast<float>((i % 4) * 90);
    map.products.push_back(block);
  }
  return map;
}

// Clears the process-wide state and sets up game data, modules and block stock. It resets the
// runtime, so both callers run it before they create their TestWorld.
void PrepareBuilder() {
  platform::PlatformRuntime::Reset();
  CoreReset::ResetAll();
  std::optional<platform::TextAsset> text = platform::Resources::LoadText("gamedata/GameData.txt");
  if (text) platform::LoadSharedGameData(std::string_view(text->text));
  DataTransfer::Maps::GetMaps();
  GameModules::Installed().RegisterRun();
    GameModules::Installed().GameDataLoaded();
  for (int id = 1; id <= 18; ++id) {
    DataTransfer::AuthoriData::UserCraftItems::UserCraftBlock block;
    block.Id = static_cast<int16_t>(id);
    // Each id is stocked with the size of the whole map. BigMap uses at most 278 of one id, so the
    // stock is ample for whatever mix of ids it lays.
    block.Amount = kBlocks;
    DataTransfer::AuthoriData::UserCraftItems::UserBlocks[id] = block;
  }
}

void BM_BuilderMapSave(benchmark::State& state) {
  PrepareBuilder();
  platform::TestWorld world;
  const BuildedMapData map = BigMap();
  // Hands over the map as text and as data before the scene loads, so that the builder scene has
  // the blocks which CollectMap gathers in the loop. This part is not timed.
  DataTransfer::UserMaps::GetUserMaps(platform::Json::Serialize(map), map);
  platform::SceneManager::LoadScene("Builder");
  world.Step();
  size_t bytes = 0;
  for (auto _ : state) {
    const BuildedMapData collected = BuilderController::Instance->CollectMap();
    const std::string payload = MapCachePayload::Encode(platform::Json::Serialize(collected));
    bytes = payload.size();
    benchmark::DoNotOptimize(payload);
  }
  state.counters["payload_bytes"] = static_cast<double>(bytes);
  platform::PlatformRuntime::Reset();
  CoreReset::ResetAll();
}
BENCHMARK(BM_BuilderMapSave)->Unit(benchmark::kMillisecond);

// The payload is made once and decoded in each iteration, so encoding stays out of the time while
// the scene load and the first step after it are in it. Both results are used unchecked: the
// payload comes from Encode just above and has to stay under MaxMapBytes.
void BM_BuilderMapLoad(benchmark::State& state) {
  PrepareBuilder();
  platform::TestWorld world;
  const std::string payload = MapCachePayload::Encode(platform::Json::Serialize(BigMap()));
  for (auto _ : state) {
    const std::optional<std::string> text = MapCachePayload::Decode(payload, BuildedMapGuard::MaxMapBytes);
    auto map = platform::Json::Deserialize<BuildedMapData>(*text);
    DataTransfer::UserMaps::GetUserMaps(*text, map.Value());
    platform::SceneManager::LoadScene("Builder");
    world.Step();
  }
  platform::PlatformRuntime::Reset();
  CoreReset::ResetAll();
}
BENCHMARK(BM_BuilderMapLoad)->Unit(benchmark::kMillisecond);

// A map cache payload of another player: about 4 MB of map text with 60,000 blocks, inflated,
// parsed and refused by the block cap before anything is built.
void BM_HostileMapRefused(benchmark::State& state) {
  // Sixty thousand copies of one block, twelve times the map of the other benchmarks. Equal blocks
  // compress very well, so the payload is far smaller than the text it inflates to; text_bytes
  // reports the inflated size. No world or scene is set up, as a refused map does not get that
  // far.
  BuildedMapData map;
  ProductPosition block;
  block.id = 1;
  map.products.assign(60000, block);
  std::string text = platform::Json::Serialize(map);
  const std::string payload = MapCachePayload::Encode(text);
  for (auto _ : state) {
    const std::optional<std::string> decoded = MapCachePayload::Decode(payload, BuildedMapGuard::MaxMapBytes);
    // A map counts as refused at any of three stages: the decode gives nothing under its byte
    // limit, the text does not parse, or the parsed map breaks the caps. The order matters, since
    // each stage reads the value that the one before it produced.
    bool refused = !decoded;
    if (decoded) {
      auto parsed = platform::Json::Deserialize<BuildedMapData>(*decoded);
      refused = !parsed || !BuildedMapGuard::WithinCaps(parsed.Value());
    }
    benchmark::DoNotOptimize(refused);
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_HostileMapRefused)->Unit(benchmark::kMillisecond);

}  // namespace
