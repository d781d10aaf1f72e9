#pragma once
// The offline modes' bots. Least form until the bots are built: bot keys by wave or level
// from the game data ("Bots" records), and bots that stand at the map's bot spawn points with
// their health and a hit box, so that matches against them start, fill their waves and end.
#include <string>
#include <vector>

class BotController;
class VirtualPlayer;

class BotPanel {
 public:
  BotPanel() = delete;

  static constexpr const char* Schema = "Bots";
  static constexpr const char* SpawnGroup = "Respawn_Bots";

  // Keys of the bots whose "Waves" list names the wave, in game-data order.
  static std::vector<std::string> GetBotsByWave(int wave);
  // Keys of the bots whose "DM" tier fits the level (1 up to level 2, 2 for 3-5, 3 for 6-11,
  // 4 from 12).
  static std::vector<std::string> GetBotsByLevel(int level);
  // The bots alive now.
  static std::vector<BotController*> AllBots();
  // A bot of this record, at a bot spawn point, with its game-data health (the record's key
  // is its id up to "#").
  static BotController* SpawnBot(const VirtualPlayer& record);
  static void ClearBots();
};
