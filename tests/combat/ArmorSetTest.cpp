// The worn set's derived names and counts, the bonus and perk queries against the
// "ArmorSets" records, and the names another client sends, which only the catalog decides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/ArmorSet.h"
#include "core/CoreReset.h"
#include "rooms/ModeController.h"
#include "tests/combat/ArmorTestData.h"

namespace {

using Counts = std::vector<std::pair<std::string, int>>;

// The game data and the armor catalogs are shared by the whole process, so the records are loaded
// afresh for each test and dropped afterwards. A mode switch or a changed record must not reach
// the next test.
class ArmorSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreReset::ResetAll();
    armor_test::LoadArmorData();
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
  }
};

TEST_F(ArmorSetTest, PartNamesFollowTheSlotsAndCountsKeepTheOrderOfFirstAppearance) {
  // The arguments run head, body, arms, legs. One name covers every piece of its slot, so "None"
  // for the arms still yields names such as "None_hand_l", yet it is left out of the counts: K
  // twice, R once.
  const ArmorSet set("K", "K", "None", "R");
  EXPECT_EQ(set.head, "K_head");
  EXPECT_EQ(set.body, "K_body");
  EXPECT_EQ(set.arm_l, "None_hand_l");
  EXPECT_EQ(set.arm_r2, "None_hand_r2");
  EXPECT_EQ(set.leg_l2, "R_leg_l2");
  EXPECT_EQ(set.leg_r2, "R_leg_r2");
  EXPECT_EQ(set.GetSetNameCounts(), (Counts{{"K", 2}, {"R", 1}}));
  // Two pieces of K are enough for half; four different sets, as in the next block, are not.
  EXPECT_TRUE(set.IsHalf());

  // Counted head, body, legs, arms: the legs' set comes before the arms'.
  const ArmorSet mixed("A", "B", "C", "D");
  EXPECT_EQ(mixed.GetSetNameCounts(), (Counts{{"A", 1}, {"B", 1}, {"D", 1}, {"C", 1}}));
  EXPECT_FALSE(mixed.IsHalf());

  // A copy derives its own part names; an assignment does too.
  ArmorSet copy(set);
  EXPECT_EQ(copy.leg_r, "R_leg_r");
  // Before this the copy holds "K_head" and "None_hand_l2", so a name left over from the old set
  // would show in the two checks below.
  copy = mixed;
  EXPECT_EQ(copy.head, "A_head");
  EXPECT_EQ(copy.arm_l2, "C_hand_l2");
}

// The thresholds come from the "ArmorSets" records: Guardian and Military need 2 pieces for half
// and 4 for full, Jason 1 for both. Three Guardian pieces therefore still count as half, while a
// single Jason head is already full.
TEST_F(ArmorSetTest, PerksSwitchOnAtTheHalfCountAndTakeTheFullValueAtTheFullCount) {
  struct Case {
    ArmorSet set;
    std::vector<std::pair<std::string, bool>> active;  // set name, full
    // Expected answers for Perk::Type::ForTheArmor, the perk of the Guardian record. Jason's row
    // has both false although its set is active, because that record names another perk.
    bool knightHalf, knightFull;
  };
  const Case cases[] = {
      {ArmorSet("None", "None", "None", "None"), {}, false, false},
      {ArmorSet("Guardian", "Military", "None", "None"), {}, false, false},
      {ArmorSet("Guardian", "Guardian", "None", "None"), {{"Guardian", false}}, true, false},
      {ArmorSet("Guardian", "Guardian", "Guardian", "None"), {{"Guardian", false}}, true, false},
      {ArmorSet("Guardian", "Guardian", "Guardian", "Guardian"), {{"Guardian", true}}, true, true},
      {ArmorSet("Military", "Guardian", "Military", "Guardian"), {{"Military", false}, {"Guardian", false}}, true, false},
      {ArmorSet("Jason", "None", "None", "None"), {{"Jason", true}}, false, false},
      // A set name without a record switches nothing on.
      {ArmorSet("Ghost", "Ghost", "Ghost", "Ghost"), {}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, bool>> active;
    // Only name and fullness are compared, but as a list, so the order of the active sets is
    // checked as well.
    for (const ArmorSetPerk& perk : c.set.GetActivePerkSets()) active.emplace_back(perk.setName, perk.full);
    const std::string label = c.set.setHead + "/" + c.set.setBody + "/" + c.set.setArms + "/" + c.set.setLegs;
    EXPECT_EQ(active, c.active) << label;
    EXPECT_EQ(c.set.HaveHalfBonus(Perk::Type::ForTheArmor), c.knightHalf) << label;
    EXPECT_EQ(c.set.HaveFullBonus(Perk::Type::ForTheArmor), c.knightFull) << label;
  }
  const auto perks = ArmorSet("Military", "Guardian", "Military", "Guardian").GetActivePerkSets();
  // Stops the test before the indexing below could read past the end of a shorter list.
  ASSERT_EQ(perks.size(), 2u);
  EXPECT_EQ(perks[0].perk, Perk::Type::Ricochet);
  EXPECT_EQ(perks[1].perk, Perk::Type::ForTheArmor);
  // The two pieces are the body and the legs; Military comes first because its head is counted
  // first.
  EXPECT_EQ(perks[1].pieces, 2);
}

TEST_F(ArmorSetTest, PiecesComeFromTheCatalogOfTheCurrentMode) {
  const ArmorSet set("Scrap", "Guardian", "None", "Guardian");
  auto body = set.GetItemInSlot(ArmorSlotType::Body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(body->ItemId, "Body_Guardian");
  EXPECT_EQ(body->id, 5);
  EXPECT_FALSE(set.GetItemInSlot(ArmorSlotType::Head)) << "a battle-royale piece outside battle royale";
  EXPECT_FALSE(set.GetItemInSlot(ArmorSlotType::Arms)) << "an empty slot";
  EXPECT_FALSE(set.GetItemInSlot(ArmorSlotType::None));
  EXPECT_TRUE(set.HaveArmorPart("Legs_Guardian"));
  // Arms_Guardian exists in the catalog, but the arms slot is "None": the answer depends on what
  // is worn, not on what exists.
  EXPECT_FALSE(set.HaveArmorPart("Arms_Guardian"));

  // The same object is asked again after the switch, so the lookup has to happen at the call.
  // Scrap has only a BR_Armor record and Guardian only Armor records, which is why head and body
  // swap their results.
  ModeController::SetModeGame(GameMode::Battle_Royale);
  ASSERT_TRUE(set.GetItemInSlot(ArmorSlotType::Head));
  EXPECT_EQ(set.GetItemInSlot(ArmorSlotType::Head)->ItemId, "BR_Head_Scrap");
  EXPECT_FALSE(set.GetItemInSlot(ArmorSlotType::Body));
}

// Each slot is judged by itself, and a refused name becomes "None" without touching the others:
// the Guardian head stays although the body and arms names are dropped.
TEST_F(ArmorSetTest, AnotherClientsNamesAreKeptOnlyWhereTheCatalogHasThatPiece) {
  const ArmorSet worn = ArmorSet::FromCatalog("Guardian", "../../suits/Robot", "Jason", "None");
  EXPECT_EQ(worn.setHead, "Guardian");
  EXPECT_EQ(worn.setBody, "None") << "not a set: never a part path";
  EXPECT_EQ(worn.setArms, "None") << "a set without a piece for that slot";
  EXPECT_EQ(worn.setLegs, "None");
  EXPECT_EQ(worn.body, "None_body");

  // AllSetNames lists head, body, legs, arms, so the Military legs come before the Guardian arms
  // that were passed ahead of them.
  EXPECT_EQ(ArmorSet::FromCatalog("Scrap", "", "Guardian", "Military").AllSetNames(),
            (std::vector<std::string>{"None", "None", "Military", "Guardian"}))
      << "a battle-royale set outside battle royale, and an empty name";
  ModeController::SetModeGame(GameMode::Battle_Royale);
  EXPECT_EQ(ArmorSet::FromCatalog("Scrap", "Guardian", "None", "None").setHead, "Scrap");
  EXPECT_EQ(ArmorSet::FromCatalog("Scrap", "Guardian", "None", "None").setBody, "None");
}

}  // namespace
