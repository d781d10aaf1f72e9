#pragma once
// The bot registry of a battle scene that hosts bots (the offline arena and the offline bot
// deathmatch): the scene's patrol nodes (children of "BOT_NODES") and bot spawn points
// (under "Respawn_Bots" and "Respawn_Deathmatch"), the bot definitions of the game data
// (schema "Bots"), the live bots in spawn order, and the choice of bots for an arena wave or
// for the player's level. The match controller spawns bots through it and clears them when
// the match completes. A scene without "BOT_NODES" gets an empty registry: no bot is chosen,
// and a bot spawned anyway stands at the fallback position.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "rooms/GameMode.h"

class BotController;
class VirtualPlayer;

class BotPanel : public platform::Component {
 public:
  static constexpr const char* Schema = "Bots";
  static constexpr const char* NodesName = "BOT_NODES";
  static constexpr const char* ArenaSpawnsName = "Respawn_Bots";
  static constexpr const char* DeathmatchSpawnsName = "Respawn_Deathmatch";
  static constexpr const char* BotTemplate = "Prefab/Bot";
  static constexpr float FreeSpawnDistance = 1.5f;
  static constexpr float MeleeDistance = 1.5f;

  static inline BotPanel* Instance = nullptr;

  std::vector<platform::Ref<platform::Transform>> Nodes;

  // The match kinds whose battle scenes carry a registry.
  static bool HostsBots(GameMode matchKind) { return matchKind == GameMode::Arena || matchKind == GameMode::Death_Match; }

  // The live bots of the current registry, in spawn order (none without a registry).
  static std::vector<BotController*> AllBots();
  // Keys whose "DM" tier fits the level: 1 up to level 2, 2 for 3-5, 3 for 6-11, 4 from 12.
  static std::vector<std::string> GetBotsByLevel(int level);
  // Keys whose "Waves" text is not "-1" and holds the wave's number anywhere in it.
  static std::vector<std::string> GetBotsByWave(int wave);
  // A bot for the match record at a free spawn point; null (logged) without a registry.
  static BotController* SpawnBot(const VirtualPlayer& record);
  // Destroys every live bot (the match completed).
  static void ClearBots();
  // The bot's definition key: the record's id up to its last "#".
  static std::string KeyOf(const std::string& id);

  glm::vec3 GetSpawn(GameMode matchKind) const;
  void FindSpawns();
  // A dying bot leaves the live list.
  void Forget(const BotController* bot);
  static void ResetForTests() { Instance = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  BotController* Spawn(const VirtualPlayer& record);

  std::vector<platform::Ref<BotController>> allBots_;
  std::vector<platform::Ref<platform::Transform>> spawnsArena_;
  std::vector<platform::Ref<platform::Transform>> spawnsDeathmatch_;
  std::vector<std::string> botsKeys_;
};
