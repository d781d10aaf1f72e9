#include <gtest/gtest.h>

#include <vector>

#include "match/BlueprintController.h"
#include "match/blueprints/BattleRoyaleEquipData.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/CleanRun.h"

namespace {

constexpr const char* Document = R"(@BR_TrailsMechanisms Flier_0
ItemID=0
Slot=Fliers
@BR_TrailsMechanisms Flier_3
ItemID=3
Slot=Fliers
@BR_TrailsMechanisms Trail_14
ItemID=14
Slot=Lines
)";

class BattleRoyaleEquipDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::LoadSharedGameData(Document)); }
  static platform::KeyValueStore& Prefs() { return platform::Storage::Protected(); }
};

TEST_F(BattleRoyaleEquipDataTest, ANewPlayerOwnsTheDefaultFlierAndTrail) {
  for (const char* stored : {static_cast<const char*>(nullptr), "null"}) {
    BattleRoyaleEquipData::ResetForTests();
    if (stored) Prefs().SetString(BlueprintController::PREFS_EQUIP, stored);
    auto& equip = BattleRoyaleEquipData::Instance();
    EXPECT_EQ(equip.UserEquips(), (std::vector<int32_t>{0, 14})) << (stored ? stored : "missing");
    EXPECT_EQ(equip.CurFlierID(), 0);
    EXPECT_EQ(equip.CurTrailID(), 14);
    EXPECT_FALSE(equip.IsUserHaveFlier());
    EXPECT_FALSE(equip.IsUserHaveLine());
  }
}

TEST_F(BattleRoyaleEquipDataTest, AGrantedFlierIsOwnedEquippedAndStored) {
  auto& equip = BattleRoyaleEquipData::Instance();
  equip.AddItem(3);
  EXPECT_TRUE(equip.IsUserHaveItem(3));
  EXPECT_TRUE(equip.IsUserHaveFlier());
  EXPECT_EQ(equip.CurFlierID(), 3);
  EXPECT_EQ(Prefs().GetString(BlueprintController::PREFS_EQUIP), "[0,14,3]");
  EXPECT_EQ(Prefs().GetInt(BattleRoyaleEquipData::BR_USER_CUR_FLIER), 3);
  equip.UnEquipFlier();
  EXPECT_EQ(equip.CurFlierID(), 0);
  EXPECT_EQ(equip.GetSlotById(14), "Lines");
  EXPECT_EQ(equip.GetNameById(99), "");
}

}  // namespace
