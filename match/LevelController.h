#pragma once
// The level table: the experience at which each player level is reached and that level's
// reward in coins, gems and keys, read from the configuration ("LevelsData", or
// "LevelsDataTest" with the developer switch) once it has arrived. A scene component that
// must exist from the start scene on, since it hears only the configuration notices raised
// after it started; the table then lives for the rest of the run. Lookups go by level
// number; a level not in the table (or no table yet) reads 0.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"

struct LevelData {
  int32_t lvl = 0;
  int32_t exp = 0;
  int32_t coins = 0;
  int32_t gems = 0;
  int32_t keys = 0;
};

// The row as every lookup reads it (the tamper-resistant form is a plain copy here).
using LevelDataProtected = LevelData;

class LevelController : public platform::Component {
 public:
  static constexpr const char* KEY_LEVEL_DATA = "LevelsData";
  static constexpr const char* KEY_LEVEL_DATA_TEST = "LevelsDataTest";

  // Developer switch: read the test table.
  static inline bool useTestLevelData = false;

  std::string json;
  std::vector<LevelData> levelData;
  // Empty until the configuration has arrived.
  static inline std::vector<LevelDataProtected> levelDataProtected;

  static int32_t GetCountLevels();
  static int32_t GetExpByLevel(int32_t level);
  static int32_t GetRewardCoinsByLevel(int32_t level);
  static int32_t GetRewardGemsByLevel(int32_t level);
  static int32_t GetRewardKeysByLevel(int32_t level);
  // Debug flag only: overwrites the fields of every row of that level.
  static void ChangeLevelData(int32_t level, int32_t exp, int32_t coins, int32_t gems, int32_t keys);
  // A sample table of 15 rows into `json`.
  void CreateData();

  // Parses a table text; none (logged) for text that is not an array of rows.
  static bool ParseTable(const std::string& text, std::vector<LevelData>& rows);

  static void ResetForTests();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnConfigLoaded();
};
