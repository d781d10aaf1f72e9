#pragma once
// The fliers and fall trails of the game data ("BR_TrailsMechanisms"): a flier has "Slot"
// "Fliers", a trail "Lines", as the equipment store sorts them. A key another client names
// is looked up here and used only when it is such an entry; it is never taken as a path.
#include <string>
#include <string_view>

namespace platform {
class GameDataRecord;
}

namespace BattleRoyale {

class FlightItems {
 public:
  FlightItems() = delete;

  static constexpr const char* Schema = "BR_TrailsMechanisms";
  static constexpr const char* FlierSlot = "Fliers";
  static constexpr const char* TrailSlot = "Lines";

  // The entry of that key when it is a flier (or a trail); null otherwise.
  static const platform::GameDataRecord* Flier(std::string_view key);
  static const platform::GameDataRecord* Trail(std::string_view key);
};

}  // namespace BattleRoyale
