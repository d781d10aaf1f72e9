#pragma once
// Game data of the armor tests: two full main-mode sets ("Guardian" with health and speed
// bonuses, "Military" with none), a set of one piece ("Jason", half bonus at one piece), a
// battle-royale piece, and their "ArmorSets" records. Names and ids are those of the legacy
// armor catalog, so that owned pieces resolve. StartXP is 100.
#include <string>
#include <string_view>

#include "combat/ArmorController.h"
#include "core/ConfigLoader.h"
#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"

namespace armor_test {

inline constexpr const char* kArmorData = R"(@Armor Head_Guardian
ItemID=4
Type=Head
SetName=Guardian
AP=10
|20
Bonus=HP_0.1
Price=300
Currency=ENERGY
LevelToOpen=4
@Armor Body_Guardian
ItemID=5
Type=Body
SetName=Guardian
AP=15
Bonus=HP_0.2
@Armor Arms_Guardian
ItemID=6
Type=Arms
SetName=Guardian
AP=5
@Armor Legs_Guardian
ItemID=7
Type=Legs
SetName=Guardian
AP=5
Bonus=SPEED_0.05
@Armor Head_Military
ItemID=8
Type=Head
SetName=Military
AP=8
@Armor Body_Military
ItemID=9
Type=Body
SetName=Military
AP=8
@Armor Arms_Military
ItemID=10
Type=Arms
SetName=Military
AP=4
@Armor Legs_Military
ItemID=11
Type=Legs
SetName=Military
AP=4
@Armor Head_Jason
ItemID=16
Type=Head
SetName=Jason
AP=1
@BR_Armor BR_Head_Scrap
ItemID=50
Type=Head
SetName=Scrap
AP=3
@ArmorSets Guardian
ID=1
Perk=107
BonusHalf=2
BonusFull=4
@ArmorSets Military
ID=2
Perk=108
BonusHalf=2
BonusFull=4
@ArmorSets Jason
ID=3
Perk=100
BonusHalf=1
BonusFull=1
@ArmorSets Scrap
ID=4
Perk=0
BonusHalf=2
BonusFull=4
)";

// The document loaded into the store and the catalogs built, as after the game-data download.
inline void LoadArmorData(std::string_view extra = {}) {
  platform::ResetSharedGameData();
  std::string document(kArmorData);
  document += extra;
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(document)));
  Data::GameData::Init();
  ArmorController::GetArmors();
  ConfigLoader::ConfigData()["StartXP"] = "100";
}

}  // namespace armor_test
