/*
 * Follows battle-royale items from game data through stored progress, earned prints, rewards and
 * crafting. The controller builds one list of items on first use and lays the stored entries over
 * it, so the game data and the store have to be ready before that. Tests then change the list's
 * items in place through references and look at what the controller answers or saves. After a
 * reset, a reload or a download, items are looked up again by name, because the list may have been
 * rebuilt. Crafting also depends on two pieces of shared state outside the list: the resource
 * amounts and the player's start state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "match/BlueprintController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/CleanRun.h"

namespace {

using BattleRoyale::Item;
using Kind = BattleRoyaleResources::ResourceType;

// Two armor pieces of the head, guns of slots 1 and 2 (slot 1 with two ranks), one gun with
// an unset rank and one without any craft cost.
constexpr const char* Document = R"(@BR_Armor BR_Head_A
Type=Head
Rank=1
BRPrintForOpen=10
BRPrintForLevel=5
res1=2
@BR_Armor BR_Head_B
Type=Head
Rank=2
BRPrintForOpen=10
BRPrintForLevel=5
res2=1
@BR_Guns BR_Gun_A
Slot=1
Rank=1
BRPrintForOpen=10
BRPrintForLevel=10
|20
|40
res4=3
res6=2
@BR_Guns BR_Gun_B
Slot=1
Rank=2
BRPrintForOpen=10
BRPrintForLevel=10
|20
|40
res1=1
@BR_Guns BR_Gun_C
Slot=2
Rank=1
BRPrintForOpen=10
BRPrintForLevel=10
@BR_Guns BR_Gun_Unranked
Slot=3
BRPrintForOpen=10
BRPrintForLevel=10
)";

class BlueprintControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::LoadSharedGameData(Document)); }

  static BlueprintController& Blueprints() { return BlueprintController::Instance(); }
  // Returns the controller's own item, not a copy, so a level or print count set here is what
  // later controller calls see.
  static Item& ItemOf(const char* key) {
    Item* item = Blueprints().FindByName(key);
    EXPECT_NE(item, nullptr) << key;
    return *item;
  }
  static platform::KeyValueStore& Prefs() { return platform::Storage::Protected(); }
};

TEST_F(BlueprintControllerTest, AFreshPlayerHasTheFirstRankOfEverySlotOpenWithOnePrint) {
  std::vector<std::string> keys;
  for (const Item& item : Blueprints().MyItemsData()) keys.push_back(item.name);
  EXPECT_EQ(keys, (std::vector<std::string>{"BR_Head_A", "BR_Head_B", "BR_Gun_A", "BR_Gun_B", "BR_Gun_C"}))
      << "armor first, an unranked gun left out";

  // Ranks count from zero in the items: Rank=1 in the game data reads as 0. These three are the
  // lowest ranks of the head, gun slot 1 and gun slot 2.
  for (const char* key : {"BR_Head_A", "BR_Gun_A", "BR_Gun_C"}) {
    EXPECT_EQ(ItemOf(key).rank, 0) << key;
    EXPECT_EQ(ItemOf(key).level, 1) << key;
    EXPECT_EQ(ItemOf(key).prints, 1) << key;
  }
  for (const char* key : {"BR_Head_B", "BR_Gun_B"}) {
    EXPECT_EQ(ItemOf(key).level, 0) << key;
    EXPECT_EQ(ItemOf(key).prints, 0) << key;
  }
  EXPECT_EQ(ItemOf("BR_Gun_C").slot, 1) << "game-data slot minus one";
  EXPECT_EQ(ItemOf("BR_Head_B").type, PrizeType::ARMOR);
  EXPECT_EQ(BlueprintController::GetUpgradeLevel("BR_Gun_A"), 1);
  EXPECT_EQ(BlueprintController::GetUpgradeLevel("Weapon_23"), 1) << "not a battle-royale item";
}

TEST_F(BlueprintControllerTest, PrintsOpenALockedItemOnceTheyReachItsPrice) {
  struct Case {
    int add;
    int level;
    int prints;
  };
  // With 8 prints held and a price of 10: adding 5 makes 13, which opens the item and leaves 3;
  // adding 1 makes 9 and it stays locked; adding 2 makes exactly 10, which is enough and leaves 0.
  for (const Case& c : {Case{5, 1, 3}, Case{1, 0, 9}, Case{2, 1, 0}}) {
    BlueprintController::ResetForTests();
    // AddPrints saves, so without this the next case would load the item already opened by the one
    // before. It must run before ItemOf builds the new list.
    Prefs().DeleteKey(BlueprintController::PREFS);
    Item& item = ItemOf("BR_Gun_B");
    item.prints = 8;
    item.AddPrints(c.add);
    EXPECT_EQ(item.level, c.level) << c.add;
    EXPECT_EQ(item.prints, c.prints) << c.add;
  }
  // Every addition is saved at once.
  EXPECT_NE(Prefs().GetString(BlueprintController::PREFS).find(R"({"slot":0,"rank":1,"level":1,"prints":0,"type":0})"),
            std::string::npos)
      << Prefs().GetString(BlueprintController::PREFS);
}

TEST_F(BlueprintControllerTest, UpgradePricesFollowTheLinesOfTheItem) {
  struct Case {
    int level;
    int next;
    int max;
  };
  Item& item = ItemOf("BR_Gun_A");  // lines 10, 20, 40: levels 1 to 4
  EXPECT_EQ(item.UpgradeLevelCount(), 4);
  // The maximum is the sum of the prices still ahead: 10 + 20 + 40 = 70 at level 1, 20 + 40 = 60
  // at level 2, 40 at level 3 and nothing at level 4. A locked item also reads 70, so its opening
  // price is not added on top.
  for (const Case& c : {Case{0, 10, 70}, Case{1, 10, 70}, Case{2, 20, 60}, Case{3, 40, 40}, Case{4, 0, 0}}) {
    item.level = c.level;
    item.prints = 0;
    EXPECT_EQ(item.NextUpgradePrintsCount(), c.next) << c.level;
    EXPECT_EQ(item.MaxPrints(), c.max) << c.level;
    EXPECT_EQ(item.HaveMaxPrints(), c.max == 0) << c.level;
    EXPECT_EQ(item.IsFullyUpgraded(), c.level == 4) << c.level;
  }
  // Level 2 asks for 20 prints and 25 are held; the difference of -5 is reported as 0.
  item.level = 2;
  item.prints = 25;
  EXPECT_EQ(item.NeedPrintsForNextUpgrade(), 0) << "never below zero";
}

TEST_F(BlueprintControllerTest, StoredEntriesAreMatchedByTypeSlotAndRank) {
  // The last two entries share slot 0 and rank 1 and differ only in type: 0 lands on BR_Gun_B and
  // 1 on BR_Head_B. Matching by slot and rank alone would mix them up.
  Prefs().SetString(BlueprintController::PREFS,
                    R"([{"slot":7,"rank":0,"level":9,"prints":9,"type":0},)"
                    R"({"slot":0,"rank":1,"level":3,"prints":4,"type":0},)"
                    R"({"slot":0,"rank":1,"level":2,"prints":6,"type":1}])");
  // The entry of a slot the game data has no item for is skipped; the rest still apply.
  EXPECT_EQ(ItemOf("BR_Gun_B").level, 3);
  EXPECT_EQ(ItemOf("BR_Gun_B").prints, 4);
  EXPECT_EQ(ItemOf("BR_Head_B").level, 2);
  EXPECT_EQ(ItemOf("BR_Head_B").prints, 6);
  EXPECT_EQ(ItemOf("BR_Gun_A").level, 1) << "untouched without an entry";

  // The list is already built at this point, so the new text is only read after a reset.
  BlueprintController::ResetForTests();
  Prefs().SetString(BlueprintController::PREFS, "not json");
  EXPECT_EQ(ItemOf("BR_Gun_B").level, 0) << "an unreadable store keeps the built values";
}

TEST_F(BlueprintControllerTest, AnUnreadableDownloadLeavesTheLocalKeysAsTheyWere) {
  const char* keys[] = {BlueprintController::PREFS, BlueprintController::PREFS_EQUIP,
                        BlueprintController::PREFS_GUN_SETS};
  for (const char* key : keys) Prefs().SetString(key, "[1]");
  Prefs().SetFloat(BlueprintController::PREFS_CHANCE, 0.5f);
  // None of these replies is a JSON object: a bare null, an empty text, broken text and an array.
  // The seeded values must survive each of them.
  for (const char* reply : {"null", "", "not json", "[1,2]"}) {
    BlueprintController::WriteBrDataToPrefs(reply);
    for (const char* key : keys) EXPECT_EQ(Prefs().GetString(key), "[1]") << reply << " " << key;
    EXPECT_EQ(Prefs().GetFloat(BlueprintController::PREFS_CHANCE), 0.5f) << reply;
  }

  // This lookup also builds the list before the download, so the level 2 read at the end can only
  // come from a list built anew.
  ASSERT_EQ(ItemOf("BR_Gun_B").level, 0);
  // Each field goes to its own key, and a null field is stored as the text null rather than
  // skipped.
  BlueprintController::WriteBrDataToPrefs(
      R"({"chance":2.5,"items":[{"slot":0,"rank":1,"level":2,"prints":5,"type":0}],"equipItems":[0,14],"gunSets":null})");
  EXPECT_EQ(Prefs().GetString(BlueprintController::PREFS_EQUIP), "[0,14]");
  EXPECT_EQ(Prefs().GetString(BlueprintController::PREFS_GUN_SETS), "null");
  EXPECT_EQ(Prefs().GetFloat(BlueprintController::PREFS_CHANCE), 2.5f);
  EXPECT_EQ(BlueprintController::GetUpgradeLevel("BR_Gun_B"), 2) << "the cached list was dropped";
}

TEST_F(BlueprintControllerTest, ARewardGoesToAnItemBelowItsMaximum) {
  // Every item of rank 1 holds its maximum: none.
  for (const char* key : {"BR_Head_B", "BR_Gun_B"}) {
    Item& item = ItemOf(key);
    item.level = 1;
    item.prints = item.MaxPrints();
  }
  EXPECT_EQ(Blueprints().GetRewardBlueprint(1, PrizeType::NONE), nullptr);

  // Now a single item of rank 1 is below its maximum, so the draw has one possible result. The
  // pointers are compared, which shows that the reward is the list's own item.
  ItemOf("BR_Gun_B").prints = 0;
  EXPECT_EQ(Blueprints().GetRewardBlueprint(1, PrizeType::GUN), &ItemOf("BR_Gun_B"));
  EXPECT_EQ(Blueprints().GetRewardBlueprint(1, PrizeType::ARMOR), nullptr) << "the filter applies";
  // The draw is random, hence the repeats. No item is locked here, so the rule for locked items
  // further down does not apply yet.
  for (int draw = 0; draw < 20; ++draw) {
    // Any rank: the drawn rank may have no item left below its maximum.
    if (Item* any = Blueprints().GetRewardBlueprint(-1, PrizeType::NONE)) {
      EXPECT_LT(any->prints, any->MaxPrints());
    }
  }
  // While an item is locked, any-rank rewards go to locked items, whatever the filter.
  ItemOf("BR_Gun_B").level = 0;
  EXPECT_EQ(Blueprints().GetRewardBlueprint(-1, PrizeType::ARMOR), &ItemOf("BR_Gun_B"));
}

TEST_F(BlueprintControllerTest, CompensationIsReadPerRankAndZeroBeyondTheList) {
  // The rank is a position in this comma-separated list. The unreadable third entry keeps its
  // place, so rank 3 still finds 40.
  ConfigLoader::ConfigData()[BlueprintController::CONFIG_COMPENSATION] = "5,10,x,40";
  EXPECT_EQ(BlueprintController::GetCompensation(0), 5);
  EXPECT_EQ(BlueprintController::GetCompensation(1), 10);
  EXPECT_EQ(BlueprintController::GetCompensation(2), 0) << "not a number";
  EXPECT_EQ(BlueprintController::GetCompensation(3), 40);
  EXPECT_EQ(BlueprintController::GetCompensation(4), 0);
  EXPECT_EQ(BlueprintController::GetCompensation(-1), 0);
}

TEST_F(BlueprintControllerTest, CraftingNeedsThePreviousRankAndEveryCostEachTakenFromItsOwnKind) {
  BattleRoyaleResources& resources = BattleRoyaleCraftState::Resource();
  Item& gun = ItemOf("BR_Gun_A");  // res4 3 (ELECTRIC), res6 2 (WOOD)
  resources.SetAmount(Kind::ELECTRIC, 3);
  EXPECT_FALSE(gun.ReadyForCreate()) << "no wood";
  resources.SetAmount(Kind::WOOD, 2);
  EXPECT_TRUE(gun.ReadyForCreate());

  // SetCreated takes the cost from the shared amounts: 3 - 3 electric and 2 - 2 wood. METEOR is
  // not part of this gun's cost and has to stay at zero.
  gun.SetCreated(true);
  EXPECT_EQ(resources.GetAmount(Kind::ELECTRIC), 0);
  EXPECT_EQ(resources.GetAmount(Kind::WOOD), 0);
  EXPECT_EQ(resources.GetAmount(Kind::METEOR), 0);
  EXPECT_FALSE(gun.ReadyForCreate()) << "already created";

  Item& next = ItemOf("BR_Gun_B");  // res1 1, rank 1
  // A second rank starts locked at level 0, so it is opened by hand here.
  next.level = 1;
  resources.SetAmount(Kind::STEEL, 1);
  EXPECT_TRUE(next.ReadyForCreate()) << "the previous rank is created";
  // Setting the field directly, unlike SetCreated, leaves the resources alone. The steel is still
  // there, so the refusal below comes from the previous rank.
  gun.created = false;
  EXPECT_FALSE(next.ReadyForCreate());
  gun.created = true;
  next.created = true;
  EXPECT_FALSE(gun.HaveAllResources()) << "a higher rank is created";

  Item& free = ItemOf("BR_Gun_C");  // no cost
  // This gun is open and the first rank of its slot, so what holds it back is the empty cost list:
  // having nothing to pay does not count as ready.
  EXPECT_FALSE(free.ReadyForCreate());
}

TEST_F(BlueprintControllerTest, GivingBeforeLandingDoesNothing) {
  Item& gun = ItemOf("BR_Gun_A");
  // The start state is static and read when the item is given, so it is set before each call.
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::FLY_FREE;
  gun.GiveToPlayer(false);
  EXPECT_FALSE(gun.created);
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
  gun.GiveToPlayer(false);
  EXPECT_TRUE(gun.created);
  // The item is looked up again afterwards instead of through gun, since a reload may replace the
  // list that reference points into.
  Blueprints().ReloadData();
  EXPECT_FALSE(ItemOf("BR_Gun_A").created) << "a new match starts with nothing created";
}

}  // namespace
