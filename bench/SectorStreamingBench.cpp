// The sector streaming of a 1,000 m battle-royale map: 4,000 streamed objects (about the
// loot of the map, a tenth of them moving), the player walking across the sectors at a
// runner's pace and then falling from the carrier; one frame of the world per iteration.
#include <benchmark/benchmark.h>

#include <functional>

#include "core/GlobalVariables.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/SectorController.h"
#include "rooms/SectorObject.h"

namespace {

void Stream(benchmark::State& state, bool falling) {
  platform::TestWorld world;
  const std::function<glm::vec2()> savedSize = SectorController::mapSize;
  const std::function<bool()> savedFlight = SectorController::playerInFlight;
  SectorController::mapSize = [] { return glm::vec2(1000.0f, 1000.0f); };
  SectorController::playerInFlight = [falling] { return falling; };
  ModeController::SetModeGame(GameMode::Battle_Royale);
  platform::GameObject::Create("SectorController")->AddComponent<SectorController>();
  platform::GameObject* player = platform::GameObject::Create("Player");
  GlobalVariables::currentPlayer = player;
  for (int i = 0; i < 4000; ++i) {
    platform::GameObject* object = platform::GameObject::Create("Loot");
    object->GetTransform().SetPosition({platform::Random::Global().Range(-500.0f, 500.0f), 0.0f, platform::Random::Global().Range(-500.0f, 500.0f)});
    object->AddComponent<SectorObject>()->isUpdateable = i % 10 == 0;
  }
  world.Step(2);
  glm::vec3 at(-400.0f, falling ? 300.0f : 0.0f, -400.0f);
  for (auto _ : state) {
    // 6 m/s on foot; 20 m/s down while falling.
    at += falling ? glm::vec3(0.1f, -0.33f, 0.1f) : glm::vec3(0.1f, 0.0f, 0.0f);
    if (at.x > 400.0f) at.x = -400.0f;
    if (at.y < 0.0f) at.y = 300.0f;
    player->GetTransform().SetPosition(at);
    world.Step();
  }
  SectorController::mapSize = savedSize;
  SectorController::playerInFlight = savedFlight;
}

void BM_SectorStreamingWalking(benchmark::State& state) { Stream(state, false); }
void BM_SectorStreamingFalling(benchmark::State& state) { Stream(state, true); }
BENCHMARK(BM_SectorStreamingWalking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectorStreamingFalling)->Unit(benchmark::kMicrosecond);

}  // namespace
