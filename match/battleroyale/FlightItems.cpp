#include "match/battleroyale/FlightItems.h"

#include "platform/gamedata/GameData.h"

namespace BattleRoyale {
namespace {

const platform::GameDataRecord* Entry(std::string_view key, bool flier) {
  const platform::GameDataRecord* record = platform::SharedGameData().Find(key);
  if (!record || record->Schema() != FlightItems::Schema) return nullptr;
  return (record->Find("Slot").value_or("") == FlightItems::FlierSlot) == flier ? record : nullptr;
}

}  // namespace

const platform::GameDataRecord* FlightItems::Flier(std::string_view key) { return Entry(key, true); }
const platform::GameDataRecord* FlightItems::Trail(std::string_view key) { return Entry(key, false); }

}  // namespace BattleRoyale
