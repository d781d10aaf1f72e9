#pragma once
// A clean run with the legacy recorder transport and a small game data: two weapons, an
// armor piece, a grenade with its consumable, a health pack, two suits and an emotion, loaded
// into the store and the item catalog. The player starts with 10 coins and 20 gems.
#include <string>

#include "combat/ArmorController.h"
#include "core/ServiceCallLog.h"
#include "platform/gamedata/GameData.h"
#include "server/userdata/UserData.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/server/legacy/LegacyWireFixture.h"

class GrantsFixture : public LegacyWireFixture {
 protected:
  static constexpr const char* Document = R"(@PlayerGuns Weapon_23
ItemID=23
Slot=1
Damage=10
|20
|30
Tier=2
Rank=1
LevelToOpen=3
Price=500
Currency=ENERGY
@PlayerGuns Weapon_5
ItemID=5
Slot=2
Damage=7
@Armor Legs_Speedy
ItemID=3
Type=Legs
AP=10
|20
SetName=Speedy
@Grenades Grenade_1
ItemID=1
@Consumables Consumable_1
ItemID=1
type=Grenades
id=Grenade_1
@Health Health_1
ItemID=2
@Suits Suit_0
id=0
@Suits Suit_7
id=7
Rank=2
LevelToOpen=4
@Emotions Emotion_3
id=3
@Maps Fort
LocalizationKey=map_fort
Modes=4,5
Height=-3.5
MapLevel=0
MaxPlayers=10
MinimapScale=1.5
MinimapOffset=0,0
MinimapSize=256
@Maps Mission1
Modes=-5
MapLevel=0
@Maps Laboratory
Modes=4, 6,-2
MapLevel=5
@Maps Builder
Modes=4
MapLevel=0
)";

  void SetUp() override {
    LegacyWireFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(Document)));
    Data::GameData::Init();
    ArmorController::GetArmors();
    // Named here so that the profile's file (and its reset registration) is linked in.
    DataTransfer::UserData::ResetForTests();
    DataTransfer::UserData::Coins = 10;
    DataTransfer::UserData::Energy = 20;
    ServiceCallLog::ResetForTests();
  }
  void TearDown() override {
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
    LegacyWireFixture::TearDown();
  }
};
