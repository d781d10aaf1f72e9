#pragma once
// Every scene of the game by name and build index, with the built-in resources their code
// loads; ScenesModule hands them to the composition root, which registers them at the start
// of every run before the client loads "Start".
#include <span>
#include <string>
#include <string_view>

#include "platform/object/Scene.h"

namespace GameScenes {

inline constexpr std::string_view Start = "Start";
// The story level's map (storage names no constant for it).
inline constexpr std::string_view Mission = "Mission1";

// Build indices; the developer console's scene is 3.
inline constexpr int StartIndex = 0;
inline constexpr int LoadingIndex = 1;
inline constexpr int GaragePlayerIndex = 2;
inline constexpr int DevConsoleIndex = 3;
inline constexpr int TrainingIndex = 4;
// The map scenes follow, in the order they are registered.
inline constexpr int FirstMapIndex = 5;

// The scenes' own object templates and HUD panels.
void RegisterGameResources();
// The capture-point mode's templates, and its objects on a map with a capture point.
void RegisterCapturePointResources();
// The HUD panels the deathmatch, team battle and arena controllers create.
void RegisterModePanels();
// The battle-royale HUD panel its match controller creates.
void RegisterBattleRoyalePanel();
// The battle-royale finish panel its match controller creates.
void RegisterRoyaleFinishPanel();
void AddCapturePointStuff(const platform::Scene& map);
// The minimap's picture of a map scene ("Minimaps/" + its name), drawn from its own ground
// when the minimap asks for it.
void RegisterMinimapPicture(const platform::Scene& map);
// A battle scene for every map named (the keys of the game data's map catalogue, which are
// the maps' scene names) that has no scene yet; the module registers the maps the client
// knows by name, and the game-data step calls the catalogue form once it has read the
// catalogue, so that a map added to the game data gets its scene too.
void RegisterMapScenes(std::span<const std::string> sceneNames);
void RegisterMapScenesFromCatalog();

// The scene builders, one file each.
void BuildStart(platform::Scene& scene);
void BuildLoading(platform::Scene& scene);
void BuildGaragePlayer(platform::Scene& scene);
// The developer console; registered only by a build with the developer tools.
void BuildDevConsole(platform::Scene& scene);
void BuildTraining(platform::Scene& scene);
// The screen after an ordinary match, and the finish list's templates it shows.
void BuildFinishBattle(platform::Scene& scene);
void BuildSkinEditor(platform::Scene& scene);
void RegisterFinishResources();
// A map's battle scene: the objects and colliders of the map file named after the scene.
void BuildMapScene(platform::Scene& scene);
// The story level's controller and actors on its loaded map.
void BuildStoryLevel(platform::Scene& scene);
// The story level's drone template, mission HUD and finish screen.
void RegisterStoryResources();
// What the story level asks of rooms, shop and ui.
void InstallStoryHooks();
// The map builder; online it builds the room's user-built map for play.
void BuildBuilder(platform::Scene& scene);
// The builder's walking rig for the test on foot: the player's spawn over the map's centre,
// the own input, the look camera and the own-avatar creation.
void RegisterBuilderWalkRig();
inline constexpr const char* BuilderWalkRig = "Builder/WalkRig";

}  // namespace GameScenes
