// The animation and picture costs of a match: a frame of 64 animated avatars, one picture
// of a map with 400 colliders, 32 markers and a HUD, and the minimap's 512-pixel texture of
// that map.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/anim/Anim.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UI.h"

namespace {

using namespace platform;

void BM_FrameWith64Animators(benchmark::State& state) {
  TestWorld world;
  auto controller = AnimatorController::Load("character");
  for (int i = 0; i < 64; ++i) {
    // Even-numbered avatars get Walk set and odd ones don't, so the frame mixes 32 of each.
    auto* animator = GameObject::Create("Avatar")->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetBool("Walk", i % 2 == 0);
  }
  // One step runs untimed, so that first-frame work stays out of the measurement.
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWith64Animators)->Unit(benchmark::kMicrosecond);

// Walls stand in a 20 by 20 grid, 9 units apart: the remainder of i picks the column and the whole
// quotient the row. Wall 0 is at (-90, -90) and wall 399 at (81, 81). Layers cycle through 0 to 5,
// and each wall is turned 17 degrees further than the one before, so few are aligned with the
// axes.
void BusyMap() {
  GameObject::Create("Floor")->AddComponent<BoxCollider>(glm::vec3(200, 1, 200));
  for (int i = 0; i < 400; ++i) {
    auto* wall = GameObject::Create("Wall");
    wall->SetLayer(i % 6);
    wall->GetTransform().SetPosition({(i % 20) * 9.0f - 90, 2, (i / 20) * 9.0f - 90});
    wall->GetTransform().SetEulerAngles({0, i * 17.0f, 0});
    wall->AddComponent<BoxCollider>(glm::vec3(5, 4, 1));
  }
}

void BM_ScenePictureOfABusyMap(benchmark::State& state) {
  TestWorld world;
  BusyMap();
  for (int i = 0; i < 32; ++i) {
    auto* avatar = GameObject::Create("Avatar");
    avatar->GetTransform().SetPosition({i * 5.0f - 80, 1, i * 3.0f - 50});
    avatar->AddComponent<CapsuleCollider>(0.5f, 2.0f);
    // Odd avatars get a mostly red marker and even ones a mostly blue one, each with its own
    // label.
    avatar->AddComponent<PictureMarker>(glm::vec4(i % 2, 0.3f, 1 - i % 2, 1), "Player " + std::to_string(i));
  }
  auto* root = GameObject::Create("UI Root");
  root->AddComponent<UIRoot>();
  for (int i = 0; i < 40; ++i) {
    auto* widget = GameObject::Create("Widget");
    widget->GetTransform().SetParent(&root->GetTransform(), false);
    widget->GetTransform().SetLocalPosition({i * 30.0f - 600, (i % 5) * 60.0f - 150, 0});
    // Of the 40 widgets, half are labels and half sprites, so both kinds are drawn.
    if (i % 2) {
      widget->AddComponent<UILabel>()->SetText("Label " + std::to_string(i));
    } else {
      widget->AddComponent<UISprite>()->spriteName = "sprite";
    }
  }
  world.Step();
  const std::string path = (std::filesystem::temp_directory_path() / "bench_scene_picture.png").string();
  // Each iteration writes to the same path, so only one file is left to remove after the loop.
  for (auto _ : state) benchmark::DoNotOptimize(WriteScenePicture(path));
  std::filesystem::remove(path);
  // The reset comes after the timed loop, since the picture needs the map's colliders until then.
  Physics::Reset();
}
BENCHMARK(BM_ScenePictureOfABusyMap)->Unit(benchmark::kMillisecond);

void BM_MinimapTextureOfABusyMap(benchmark::State& state) {
  TestWorld world;
  BusyMap();
  world.Step();
  const PlanTextureOptions options{512, 220.0f, {0.0f, 0.0f}};
  // The map and the options stay fixed, so each iteration renders the same texture again.
  // DoNotOptimize keeps the unused result from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(ScenePlanTexture::Render(options));
  Physics::Reset();
}
BENCHMARK(BM_MinimapTextureOfABusyMap)->Unit(benchmark::kMillisecond);

}  // namespace
