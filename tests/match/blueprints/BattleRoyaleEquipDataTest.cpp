/*
 * Checks how the equip singleton keeps the owned ids and the current flier and trail, using a
 * small game-data document and the protected key-value store. The fixture loads the document
 * first; a test then seeds the store where it needs to, and only afterwards asks for the instance,
 * which starts from what it finds there. Later calls change that instance and are checked through
 * its getters and through the stored text.
 */
#include <gtest/gtest.h>

#include <string>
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
  // A missing key and the stored text null must both end in the defaults 0 and 14. The reset comes
  // before the write, so the next Instance() starts from what the store then holds.
  for (const char* stored : {static_cast<const char*>(nullptr), "null"}) {
    BattleRoyaleEquipData::ResetForTests();
    if (stored) Prefs().SetString(BlueprintController::PREFS_EQUIP, stored);
    auto& equip = BattleRoyaleEquipData::Instance();
    EXPECT_EQ(equip.UserEquips(), (std::vector<int32_t>{0, 14})) << (stored ? stored : "missing");
    EXPECT_EQ(equip.CurFlierID(), 0);
    EXPECT_EQ(equip.CurTrailID(), 14);
    // The default ids are in the owned list, yet they do not count as having a flier or a trail.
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

TEST_F(BattleRoyaleEquipDataTest, TrailGrantsRepeatsAndAnIdBothSlotsShare) {
  // Drops the fixture's data so the longer document, where a trail reuses the flier's id 3, takes
  // its place.
  platform::ResetSharedGameData();
  ASSERT_TRUE(platform::LoadSharedGameData(std::string(Document) + R"(@BR_TrailsMechanisms Trail_20
ItemID=20
Slot=Lines
@BR_TrailsMechanisms Trail_3
ItemID=3
Slot=Lines
)"));
  // Written before the first Instance() call, which reads both keys. The list lacks 14.
  Prefs().SetString(BlueprintController::PREFS_EQUIP, "[0,20]");
  Prefs().SetInt(BattleRoyaleEquipData::BR_USER_CUR_TRAIL, 20);
  auto& equip = BattleRoyaleEquipData::Instance();
  ASSERT_EQ(equip.CurrentTrail()->ItemId, "Trail_20");
  equip.UnEquipTrail();
  EXPECT_EQ(equip.CurTrailID(), 14) << "the default trail even though the stored list lacks it";
  EXPECT_EQ(equip.CurrentTrail()->ItemId, "Trail_14");

  equip.AddItem(20);
  EXPECT_EQ(equip.CurTrailID(), 20);
  EXPECT_EQ(equip.CurFlierID(), 0) << "a trail leaves the flier";
  EXPECT_EQ(Prefs().GetString(BlueprintController::PREFS_EQUIP), "[0,20,20]") << "a repeat is kept";

  // Id 3 is a flier and a trail: both become current, and each slot finds its own entry.
  equip.Equip(3);
  EXPECT_EQ(equip.CurrentFlier()->ItemId, "Flier_3");
  EXPECT_EQ(equip.CurrentTrail()->ItemId, "Trail_3");
  equip.Equip(99);
  EXPECT_EQ(equip.CurFlierID(), 3) << "an id of no entry changes nothing";
  EXPECT_EQ(equip.CurTrailID(), 3);
}

}  // namespace
