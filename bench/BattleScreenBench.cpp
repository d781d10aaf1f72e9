// The cost of what a player sees of a match: the layout pass of the battle HUD a team
// battle's map scene builds (once a frame, after the frame), the main job's scripted player
// reading that screen (once a frame), and the HUD and the finish screen laid out and drawn
// into a 1600 x 900 scene picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "core/CoreReset.h"
#include "core/GameModules.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/Object.h"
#include "platform/physics/Physics.h"
#include "platform/render/ScenePicture.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UI.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "server/library/Settings.h"
#include "server/storage.h"
#include "server/userdata/Maps.h"
#include "ui/finish/BattleResults.h"
#include "ui/hud/TeamBattlePanel.h"

namespace {

// The shipped game data, its map catalog and the game's scenes, on a clean run.
class ScreenWorld {
 public:
  // The resets run before the world is built, so that it starts on cleared state, and the game
  // data is loaded before the map catalog and the map scenes that are registered from it. A failed
  // load of the data does not stop the constructor; it leaves ok_ false, so a benchmark has to ask
  // Ok() before it loads a scene.
  ScreenWorld() {
    platform::PlatformRuntime::Reset();
    CoreReset::ResetAll();
    world_.emplace();
    platform::PlatformRuntime::Wire();
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ok_ = platform::LoadSharedGameData(std::string_view(text.str()));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameScenes::RegisterMapScenesFromCatalog();
  }
  // Ends the world first, while the state it ran on is still there, and clears that state
  // afterwards. Physics and the game data go too, because the benchmarks share one process and the
  // next one must not start with what this one left.
  ~ScreenWorld() {
    world_.reset();
    CoreReset::ResetAll();
    platform::PlatformRuntime::Reset();
    platform::Physics::Reset();
    platform::ResetSharedGameData();
  }
  bool Ok() const { return ok_; }
  platform::TestWorld& World() { return *world_; }

 private:
  // Optional so that the constructor's body can build the world after the resets and the
  // destructor can end it before them; a plain member would be built too early and destroyed too
  // late. It is set from the constructor to the destructor, which is why World() dereferences it
  // without a check.
  std::optional<platform::TestWorld> world_;
  bool ok_ = false;
};

// The mode and the battle flag are set before the scene loads, so that the scene is built with
// both in place. True means that the HUD panel was found after three steps, so the callers measure
// a screen that has a HUD on it.
bool LoadTeamBattle(ScreenWorld& screen) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  ModeController::IsInBattle = true;
  if (!screen.Ok() || !platform::SceneManager::LoadScene(storage::Scene::MAP_WONDERFUL_HOUSE)) return false;
  screen.World().Step(3);
  if (auto* panel = platform::Object::FindObjectOfType<TeamBattlePanel>()) panel->GetTimer()->SetText("03:59");
  return platform::Object::FindObjectOfType<TeamBattlePanel>() != nullptr;
}

void BM_BattleHudLayoutPass(benchmark::State& state) {
  ScreenWorld screen;
  if (!LoadTeamBattle(screen)) return state.SkipWithError("the team battle scene did not load");
  size_t widgets = 0;
  for (const platform::UIRoot* root : platform::Object::FindObjectsOfType<platform::UIRoot>())
    widgets += root->GetGameObject().GetComponentsInChildren<platform::UIWidget>().size();
  // One pass outside the timing takes the work of the first layout. Nothing steps the world
  // between the timed passes, so they measure the repeated pass over a screen that stands still.
  platform::UILayoutPass::RunAll();
  for (auto _ : state) platform::UILayoutPass::RunAll();
  state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BM_BattleHudLayoutPass)->Unit(benchmark::kMicrosecond);

// The walk of the visible widgets alone, and the scripted player's whole frame on that screen.
void BM_BattleHudScreenRead(benchmark::State& state) {
  ScreenWorld screen;
  if (!LoadTeamBattle(screen)) return state.SkipWithError("the team battle scene did not load");
  size_t widgets = 0;
  platform::UI::VisitScreen([&widgets](const platform::UIBehaviour&, const std::string&, int) { ++widgets; });
  // Argument 0 times the bare walk, argument 1 the scripted player, so the difference between the
  // two is what the player does on top of reading the screen.
  if (state.range(0) == 0) {
    for (auto _ : state) {
      size_t seen = 0;
      platform::UI::VisitScreen([&seen](const platform::UIBehaviour&, const std::string&, int) { ++seen; });
      benchmark::DoNotOptimize(seen);
    }
  } else {
    // Made once, outside the loop, so that whatever it keeps from frame to frame carries over as
    // it would in a run.
    ScriptedPlayer player;
    for (auto _ : state) player.Frame();
  }
  state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BM_BattleHudScreenRead)->ArgName("player")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BattleHudPicture(benchmark::State& state) {
  ScreenWorld screen;
  if (!LoadTeamBattle(screen)) return state.SkipWithError("the team battle scene did not load");
  const std::string path = (std::filesystem::temp_directory_path() / "bench_battle_hud.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(platform::WriteScenePicture(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_BattleHudPicture)->Unit(benchmark::kMillisecond);

void BM_FinishScreenPicture(benchmark::State& state) {
  ScreenWorld screen;
  ModeController::SetModeGame(GameMode::Team_Battle);
  // The user is number 7 of the players made below: index 6, with Id "7", 4 kills and team 1.
  DAL::Settings::SetUserId(7);
  std::vector<VirtualPlayer> players(8);
  for (size_t i = 0; i < players.size(); ++i) {
    players[i].Id = std::to_string(i + 1);
    players[i].Nickname = "Player " + std::to_string(i + 1);
    // Kills fall from 10 at index 0 to 3 at index 7. The subtraction is unsigned, so more than 11
    // players would wrap below zero. Even indexes go to team 1 and odd ones to team 2, four
    // players in each.
    players[i].Kills = static_cast<int>(10 - i);
    players[i].Team = 1 + static_cast<int>(i % 2);
  }
  // The results have to be in place before the finish scene is loaded.
  BattleResults::Players = std::make_shared<std::vector<VirtualPlayer>>(players);
  if (!screen.Ok() || !platform::SceneManager::LoadScene(storage::Scene::FINISH_BATTLE))
    return state.SkipWithError("the finish scene did not load");
  screen.World().Step(3);
  const std::string path = (std::filesystem::temp_directory_path() / "bench_finish_screen.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(platform::WriteScenePicture(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_FinishScreenPicture)->Unit(benchmark::kMillisecond);

}  // namespace
