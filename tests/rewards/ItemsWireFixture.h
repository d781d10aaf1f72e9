#pragma once
// The recorder transport with a game-data document of the test's items, the catalogue read
// from it and every part of the user data loaded (its writes go out at once).
#include <string_view>

#include "platform/gamedata/GameData.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/server/legacy/LegacyWireFixture.h"

class ItemsWireFixture : public LegacyWireFixture {
 protected:
  void LoadItems(std::string_view items) {
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(items));
    Data::GameData::Init();
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part)
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
  }
  void TearDown() override {
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
    LegacyWireFixture::TearDown();
  }
};
