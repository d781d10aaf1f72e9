#pragma once
// The catalog of playable maps, read once per run from the game-data schema "Maps" after the
// game data has loaded (GetMaps), and which maps a player may choose for a mode. A key the
// catalog does not hold reads as no map: height -10, no players, an empty minimap framing,
// its own key as its name. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DataTransfer {

class Maps {
 public:
  Maps() = delete;

  struct MapData {
    std::string LocalizationKey;
    std::vector<int> Modes;  // GameMode numbers
    float Height = 0.0f;     // below this a player has fallen off
    int Level = 0;           // the player level needed
    int MaxPlayers = 0;
    float MinimapScale = 0.0f;
    std::string MinimapOffset;
    int MinimapSize = 0;
  };

  static constexpr const char* BuilderMapKey = "Builder";
  static constexpr float NoMapHeight = -10.0f;
  // Maps never offered in the test mode.
  static inline const std::vector<std::string> dontCreateMapBlocks{"Mission1", "BattleRoyale1"};

  // Rebuilds the catalog from the game data, in the store's order. A "Modes" part that is not
  // a whole number is left out, logged.
  static void GetMaps();
  static bool MapExistInGDE(std::string_view mapKey);
  // The keys, in catalog order, of the maps the player may choose for the mode (see .cpp).
  static std::vector<std::string> GetMapsAvailable(int mode);
  // The player's map (slot 1) holds a "CapturePoint" special point; false without that map.
  static bool UserMapHaveCapturePoint();

  static float GetHeight(std::string_view mapKey);
  static std::string GetLocalizedName(std::string_view mapKey);
  static int GetMaxPlayers(std::string_view mapKey);
  static float GetMinimapScale(std::string_view mapKey);
  static std::string GetMinimapOffset(std::string_view mapKey);
  static int GetMinimapSize(std::string_view mapKey);

  // The catalog in order (empty until GetMaps).
  static const std::vector<std::pair<std::string, MapData>>& mapData() { return entries; }

  static void ResetForTests() { entries.clear(); }

 private:
  static const MapData* Find(std::string_view mapKey);

  static inline std::vector<std::pair<std::string, MapData>> entries;
};

}  // namespace DataTransfer
