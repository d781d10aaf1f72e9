/*
 * Answers whether a key names a flier or a trail: one shared lookup finds the game data record and
 * returns it only when both its schema and its slot fit.
 */
#include "match/battleroyale/FlightItems.h"

#include "platform/gamedata/GameData.h"

namespace BattleRoyale {
namespace {

const platform::GameDataRecord* Entry(std::string_view key, std::string_view slot) {
  const platform::GameDataRecord* record = platform::SharedGameData().Find(key);
  // A record of another schema counts as not found.
  if (!record || record->Schema() != FlightItems::Schema) return nullptr;
  return record->Find("Slot").value_or("") == slot ? record : nullptr;
}

}  // namespace

const platform::GameDataRecord* FlightItems::Flier(std::string_view key) { return Entry(key, FlierSlot); }
const platform::GameDataRecord* FlightItems::Trail(std::string_view key) { return Entry(key, TrailSlot); }

}  // namespace BattleRoyale
