#pragma once
// What the subsystems hand the composition root. Each game folder has one module,
// `<folder>/<Name>Module`, whose Register(GameModules&) adds what the subsystem brings: its
// scenes, object templates and menu panels, its start-up steps (with their order numbers),
// its resets, the hooks that follow a loaded game-data catalogue, and its remote-call tables.
// app/ClientModules.cpp calls every module once per process, in one ordered list; nothing
// else registers anything.
// - Resets go to CoreReset at once (they live for the process).
// - Scenes, templates, panels and run set-ups are registered into the platform by
//   RegisterRun() at the start of every run (the platform reset forgets them), in the order
//   the modules added them.
// - The start scene's controller makes the steps (MakeSteps), ordered by their numbers.
// - The game-data step calls GameDataLoaded() once the catalogue is read.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreReset.h"
#include "core/RemoteCalls.h"
#include "core/startup/GameStep.h"
#include "platform/resource/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"

namespace platform {
class GameObject;
}

class GameModules {
 public:
  using SceneBuilder = platform::SceneManager::Builder;
  using TemplateBuilder = platform::ObjectTemplate::Builder;

  // What the start scene gives its steps: its two windows, and where the player id shows.
  struct StepWindows {
    platform::GameObject* noInternet = nullptr;
    platform::GameObject* versionBlock = nullptr;
    std::function<void(int64_t playerId)> showPlayerId;
  };
  using StepFactory = std::function<std::unique_ptr<GameStep>(int32_t order, const StepWindows& windows)>;

  // A scene's build index one past the highest registered so far (the map scenes and the
  // screens after them take theirs in registration order).
  static constexpr int NextBuildIndex = -1;

  // The modules of this process, filled once by the composition root.
  static GameModules& Installed();

  void AddScene(std::string name, int buildIndex, SceneBuilder build);
  void AddTemplate(std::string path, TemplateBuilder build);
  // A menu or HUD panel: a template its controller instantiates by path.
  void AddPanel(std::string path, TemplateBuilder build);
  // Any other per-run registration (built-in texts, textures drawn on demand, scene hooks).
  void AddRunSetup(std::function<void()> setup);
  void AddStep(int32_t order, StepFactory make);
  void AddReset(CoreReset::ResetFunction reset);
  void AddGameDataHook(std::function<void()> hook);
  void AddRemoteCalls(std::string receiver, std::vector<RemoteCallRule> calls);

  // Every scene, template, panel and run set-up, in the order added.
  void RegisterRun() const;
  // One of each step, in the order of their numbers (equal numbers keep the order added).
  std::vector<std::unique_ptr<GameStep>> MakeSteps(const StepWindows& windows) const;
  void GameDataLoaded() const;

  struct RemoteCallTable {
    std::string receiver;
    std::vector<RemoteCallRule> calls;
  };
  const std::vector<RemoteCallTable>& RemoteCallTables() const { return remoteCalls_; }
  size_t StepCount() const { return steps_.size(); }
  bool Empty() const;

 private:
  struct Step {
    int32_t order;
    StepFactory make;
  };
  std::vector<std::function<void()>> run_;
  std::vector<Step> steps_;
  std::vector<std::function<void()>> gameDataHooks_;
  std::vector<RemoteCallTable> remoteCalls_;
  size_t resets_ = 0;
};
