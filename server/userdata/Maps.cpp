/*
 * Builds an in-memory list of maps from the game data and answers lookups and mode queries from
 * it. GetMaps fills the list and has to run first, since until then each lookup takes its no-map
 * answer. The single-value getters go through Find, while GetMapsAvailable walks the list itself
 * and then consults the player's own map in UserMaps.
 */
#include "server/userdata/Maps.h"

#include <algorithm>

#include "core/PropManager.h"
#include "platform/data/NumberText.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "rooms/GameMode.h"
#include "server/library/SpecialPoint.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserMaps.h"

namespace DataTransfer {
namespace {

constexpr const char* MapsSchema = "Maps";
constexpr int UserMapSlot = 1;

// Splits at commas, trims spaces and keeps the parts that parse, in their order. For "1, 2,x" the
// parts are "1", "2" and "x", so the result is {1, 2} and "x" is logged. Duplicates are kept,
// which does no harm to the membership test made with them.
std::vector<int> ParseModes(std::string_view mapKey, std::string_view text) {
  std::vector<int> modes;
  size_t start = 0;
  // With <= an empty text, or one that ends in a comma, still gives a last empty part. The loop
  // ends because start becomes size + 1 after the last part, which also keeps substr from being
  // called with a start past the end.
  while (start <= text.size()) {
    // When no comma is left, find gives npos and min turns it into the text's end.
    const size_t comma = std::min(text.find(',', start), text.size());
    std::string_view part = text.substr(start, comma - start);
    const size_t first = part.find_first_not_of(' ');
    // A part of spaces alone becomes empty; find_last_not_of is used only when some other
    // character was found, so its result is a real position.
    part = first == std::string_view::npos ? std::string_view()
                                           : part.substr(first, part.find_last_not_of(' ') - first + 1);
    if (auto mode = platform::NumberText::ParseInt(part)) {
      modes.push_back(*mode);
    } else {
      platform::Log::Warning("Maps: map {} has the mode \"{}\", which is not a number; left out", mapKey, part);
    }
    start = comma + 1;
  }
  return modes;
}

bool Contains(const std::vector<int>& modes, int mode) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

// Clearing first makes a second call replace the catalog instead of doubling it. Pointers got from
// Find before the call are invalid after it.
void Maps::GetMaps() {
  entries.clear();
  for (std::string_view key : platform::SharedGameData().Keys(MapsSchema)) {
    MapData data;
    data.LocalizationKey = PropManager::GetItemString(key, "LocalizationKey");
    data.Modes = ParseModes(key, PropManager::GetItemString(key, "Modes"));
    data.Height = PropManager::GetItemFloat(key, "Height");
    data.Level = PropManager::GetItemInt(key, "MapLevel");
    data.MaxPlayers = PropManager::GetItemInt(key, "MaxPlayers");
    data.MinimapScale = PropManager::GetItemFloat(key, "MinimapScale");
    data.MinimapOffset = PropManager::GetItemString(key, "MinimapOffset");
    data.MinimapSize = PropManager::GetItemInt(key, "MinimapSize");
    // The key is copied into a string of its own, so the entry does not depend on the store's
    // view.
    entries.emplace_back(std::string(key), std::move(data));
  }
}

// A linear search by exact, case-sensitive key; the pointer points into the list and holds until
// that is rebuilt or cleared.
const Maps::MapData* Maps::Find(std::string_view mapKey) {
  for (const auto& [key, data] : entries) {
    if (key == mapKey) return &data;
  }
  return nullptr;
}

bool Maps::MapExistInGDE(std::string_view mapKey) { return Find(mapKey) != nullptr; }

// The maps whose Modes hold the mode, up to the player's level (any level for a negative,
// offline mode); for the test mode every map up to that level but the blocked ones. With the
// player's own map, "Builder" joins team battle, and capture point when it has a capture point.
std::vector<std::string> Maps::GetMapsAvailable(int mode) {
  const int level = UserData::Level;
  const bool testMode = mode == static_cast<int>(GameMode::Test);
  std::vector<std::string> result;
  for (const auto& [key, data] : entries) {
    // The test mode ignores Modes altogether, so a map needs no test entry there to be offered.
    if (testMode) {
      const bool blocked =
          std::find(dontCreateMapBlocks.begin(), dontCreateMapBlocks.end(), key) != dontCreateMapBlocks.end();
      if (!blocked && data.Level <= level) result.push_back(key);
    } else if (Contains(data.Modes, mode) && (mode < 0 || data.Level <= level)) {
      result.push_back(key);
    }
  }
  // The player's own map is looked at after the catalog, so "Builder" comes last when it is added
  // here, and no level is asked for it.
  if (UserMaps::GetMapData(UserMapSlot)) {
    const bool builderMode = mode == static_cast<int>(GameMode::Team_Battle) ||
                             (mode == static_cast<int>(GameMode::Capture_Point) && UserMapHaveCapturePoint());
    // The catalog may have put "Builder" in the list already; the search keeps it from appearing
    // twice.
    if (builderMode && std::find(result.begin(), result.end(), BuilderMapKey) == result.end()) {
      result.emplace_back(BuilderMapKey);
    }
  }
  return result;
}

bool Maps::UserMapHaveCapturePoint() {
  auto map = UserMaps::GetMapData(UserMapSlot);
  if (!map) return false;
  return std::any_of(map->spec.begin(), map->spec.end(),
                     [](const auto& point) { return point.Name() == "CapturePoint"; });
}

float Maps::GetHeight(std::string_view mapKey) {
  // A blank key takes the no-map height without a search.
  if (IsBlank(mapKey)) return NoMapHeight;
  const MapData* data = Find(mapKey);
  return data ? data->Height : NoMapHeight;
}

std::string Maps::GetLocalizedName(std::string_view mapKey) {
  const MapData* data = Find(mapKey);
  return data ? platform::Localization::Get(data->LocalizationKey) : std::string(mapKey);
}

int Maps::GetMaxPlayers(std::string_view mapKey) {
  const MapData* data = Find(mapKey);
  return data ? data->MaxPlayers : 0;
}

float Maps::GetMinimapScale(std::string_view mapKey) {
  const MapData* data = Find(mapKey);
  return data ? data->MinimapScale : 0.0f;
}

std::string Maps::GetMinimapOffset(std::string_view mapKey) {
  const MapData* data = Find(mapKey);
  return data ? data->MinimapOffset : std::string();
}

int Maps::GetMinimapSize(std::string_view mapKey) {
  const MapData* data = Find(mapKey);
  return data ? data->MinimapSize : 0;
}

}  // namespace DataTransfer
