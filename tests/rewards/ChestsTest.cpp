// The chests against the real grants and the recorder transport: weighted draws that empty a
// slot and refill the chest, the issue history the server keeps and reads back, compensations,
// the daily ad limit, and the chest screen driven through its own buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/gamedata/GameData.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rewards/ChestsPrizesHandler.h"
#include "rewards/ItemGroup.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UpgradePointsData.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/catalog/GameData.h"
#include "tasks/SoftTaskController.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/BankMenu.h"
#include "ui/MenuEvents.h"
#include "ui/PanelChests.h"
#include "ui/PanelGetPrize.h"

namespace {

using DataTransfer::UserData;

// Writes are looked up under the first name and the reply is planted under the second, so both
// have to match what the handler requests.
constexpr const char* SetHistory = "api/Legacy/Chest/Items/Set/Group";
constexpr const char* GetHistory = "api/Legacy/Chest/Items/Get/All";

// A rare chest whose slot 0 holds weights 3 and 1; an epic chest of item prizes; a
// battle-royale chest with a shard prize; a legendary chest for the information pad, with a
// row of weight 300 and one of id 300 that the tables refuse.
constexpr const char* Document = R"(@PlayerGuns Weapon_23
ItemID=23
Slot=1
Price=1000
Currency=COINS
@Chests 1
Slot=0
ChestType=1
Weight=3
ItemCount=100
PrizeType=GOLD
@Chests 2
Slot=0
ChestType=1
Weight=1
ItemCount=5
PrizeType=GEM
@Chests 3
Slot=1
ChestType=1
Weight=10
ItemCount=10
PrizeType=GOLD
@Chests 4
Slot=2
ChestType=1
Weight=10
ItemCount=20
PrizeType=GOLD
@Chests 5
Slot=0
ChestType=2
Weight=1
ItemCount=1
PrizeType=GUN
ItemType=GOLD
@Chests 6
Slot=1
ChestType=2
Weight=1
ItemCount=5
PrizeType=SHARD
ItemType=GUN
@Chests 7
Slot=2
ChestType=2
Weight=1
ItemCount=1
PrizeType=GOLD
@Chests 8
Slot=0
ChestType=4
Weight=1
ItemCount=5
PrizeType=SHARD
ItemType=GUN
@Chests 9
Slot=1
ChestType=4
Weight=1
ItemCount=1
PrizeType=GOLD
@Chests 10
Slot=2
ChestType=4
Weight=1
ItemCount=1
PrizeType=GOLD
@Chests 12
Slot=0
ChestType=3
Weight=30
ItemCount=100
PrizeType=GOLD
@Chests 13
Slot=1
ChestType=3
Weight=10
ItemCount=500
PrizeType=GOLD
@Chests 14
Slot=2
ChestType=3
Weight=60
ItemCount=1
PrizeType=GUN
ItemType=GOLD
@Chests 15
Slot=2
ChestType=3
Weight=300
ItemCount=1
PrizeType=GOLD
@Chests 300
Slot=2
ChestType=3
Weight=1
ItemCount=1
PrizeType=GOLD
)";

class ChestsTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    // The order matters: old shared tables are dropped, the document is loaded, and then Init
    // works from it. A document that fails to load ends the setup here.
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(Document)));
    Data::GameData::Init();
    // Prices go by position: the first is the rare chest's, the second the epic one's and the
    // third the legendary one's.
    ConfigLoader::ConfigData()["ChestOpenCurrenciesValues"] = "5,10,50,30";
    ConfigLoader::ConfigData()["ChestOpenAdsLimit"] = "3";
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    // Marks the parts from 0 up to and including BattleStatistic as loaded; one placed after it in
    // the enumeration would not be covered.
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part) {
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
    }
    // The reply has to be in place before LoadData asks for it. An empty list means that nothing
    // has been issued, so the pool starts at full weights.
    replies[GetHistory] = R"({"Error":0,"Items":[]})";
    Run(Handler().LoadData());
  }
  void TearDown() override {
    // Goes in the reverse order of the setup: game data first, then the shared tables it was
    // initialised from, and the base fixture last.
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
    LegacyWireFixture::TearDown();
  }

  static ChestsPrizesHandler& Handler() { return ChestsPrizesHandler::Instance(); }
  // Sums over entries because the pool can hold one id twice after a refill. An id it does not
  // hold gives 0.
  static int32_t PoolWeight(int32_t id) {
    int32_t weight = 0;
    for (const ChestPrizePtr& entry : Handler().Pool()) {
      if (entry->id == id) weight += entry->weight;
    }
    return weight;
  }
  // The (id, weight) rows of every history write, in order.
  std::vector<std::map<int, int>> HistoryWrites() const {
    // Scans the JSON text without parsing it: 5 and 9 are the lengths of the quoted keys with
    // their colons, and stoi stops at the first character after the digits. It relies on a row's
    // Weight coming after its Id.
    std::vector<std::map<int, int>> writes;
    for (const Sent& s : SentTo(SetHistory)) {
      std::map<int, int> rows;
      const std::string data = s.Field("data");
      for (size_t at = data.find("\"Id\":"); at != std::string::npos; at = data.find("\"Id\":", at + 1)) {
        const int id = std::stoi(data.substr(at + 5));
        const size_t weight = data.find("\"Weight\":", at);
        rows[id] = std::stoi(data.substr(weight + 9));
      }
      writes.push_back(rows);
    }
    return writes;
  }
};

TEST_F(ChestsTest, FourDrawsEmptyASlotOfWeightsThreeAndOneAndRefillTheWholeChest) {
  std::map<int32_t, int> drawn;
  // Slot 0 weighs 3 + 1 = 4 and a draw takes one off the prize drawn, so four opens use it up
  // exactly. Which open brings the gems may vary; the totals may not.
  for (int open = 0; open < 4; ++open) {
    const std::vector<ChestPrizePtr> prizes = Handler().FillPrizes(Chest::Rare);
    ASSERT_EQ(prizes.size(), 3u) << open;
    ++drawn[prizes[0]->id];
  }
  EXPECT_EQ(drawn, (std::map<int32_t, int>{{1, 3}, {2, 1}})) << "each prize comes up as often as its weight";
  const auto writes = HistoryWrites();
  const std::map<int, int> zeroes{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  EXPECT_NE(std::find(writes.begin(), writes.end(), zeroes), writes.end()) << "one 0-row per prize of the chest";
  EXPECT_EQ(PoolWeight(1), 3) << "refilled at full weight";
  // Slot 1 began with 10 and gave one prize on each of four opens, which leaves 6. The empty slot
  // 0 refills the whole chest, so a fresh 10 joins the rest.
  EXPECT_EQ(PoolWeight(3), 6 + 10) << "the old entry stays beside the fresh one";
  // Prize 1 pays 100 coins three times, and slots 1 and 2 pay 10 + 20 on each of the four opens,
  // 420 in all. The gem prize adds no coins.
  EXPECT_EQ(UserData::Coins, 3 * 100 + 4 * (10 + 20));
}

TEST_F(ChestsTest, ARestartWithTheServersHistoryKeepsTheLoweredWeights) {
  // A history weight says how much has been issued, not how much is left: 3 - 2 = 1 for prize 1
  // and 10 - 4 = 6 for prize 3.
  replies[GetHistory] = R"({"Error":0,"Items":[{"Id":1,"Weight":2},{"Id":3,"Weight":4}]})";
  // Drops what SetUp loaded, as a restart would, so the lowered weights can come from nowhere but
  // the new reply.
  ChestsPrizesHandler::ResetForTests();
  Run(Handler().LoadData());
  EXPECT_EQ(PoolWeight(1), 1);
  EXPECT_EQ(PoolWeight(3), 6);
  EXPECT_EQ(Handler().GetAllPrizes(Chest::Rare)[0]->weight, 3) << "the table keeps full weights";
  replies[GetHistory] = R"({"Error":3})";
  ChestsPrizesHandler::ResetForTests();
  Run(Handler().LoadData());
  EXPECT_TRUE(Handler().Pool().empty()) << "a failed load leaves the tables empty";
  EXPECT_TRUE(Handler().FillPrizes(Chest::Rare).empty());
}

TEST_F(ChestsTest, WeightsAndIdsPastOneByteAreRefusedWhenTheTablesAreBuilt) {
  std::vector<int32_t> ids;
  for (const ChestPrizePtr& row : Handler().GetAllPrizes(Chest::Legendary)) ids.push_back(row->id);
  // Row 15 has the weight 300 and the last row the id 300, both above 255, the most one byte
  // holds. They are left out on their own, and the rows around them keep their order.
  EXPECT_EQ(ids, (std::vector<int32_t>{12, 13, 14}));
}

TEST_F(ChestsTest, AnItemPrizeWithoutACandidatePaysUpgradePoints) {
  // The document holds a single weapon, sold for coins; owning it leaves the gun prize in slot 0
  // with nothing to give.
  UserWeapons::Instance().AddItem(23);
  const std::vector<ChestPrizePtr> epic = Handler().FillPrizes(Chest::Epic);
  ASSERT_EQ(epic.size(), 3u);
  EXPECT_TRUE(epic[0]->isCompensation);
  EXPECT_EQ(epic[0]->compensationCount, 1000) << "every coin weapon is owned";
  EXPECT_EQ(epic[1]->compensationCount, 2) << "0.5 x 5 shards, cut";
  EXPECT_FALSE(epic[2]->isCompensation);
  const std::vector<PrizeItem> shown = ChestsPrizesHandler::ToPrizeItems(epic);
  // A compensated prize is shown as points with the compensation's count, not as a weapon with the
  // row's ItemCount of 1.
  EXPECT_EQ(shown[0].type, PrizeType::UPGRADE_POINTS);
  EXPECT_EQ(shown[0].count, 1000);
  const std::vector<ChestPrizePtr> royale = Handler().FillPrizes(Chest::BattleRoyale);
  ASSERT_EQ(royale.size(), 3u);
  // The same 5 shards pay 10 here against 2 in the epic chest, so the rate depends on the chest.
  EXPECT_EQ(royale[0]->compensationCount, 10) << "a shard prize of the battle-royale chest";
  EXPECT_EQ(UpgradePointsData::Amount(), 1000 + 2 + 10);
}

TEST_F(ChestsTest, AWeaponPrizeGivesACoinWeaponThePlayerLacks) {
  const std::vector<ChestPrizePtr> epic = Handler().FillPrizes(Chest::Epic);
  ASSERT_EQ(epic.size(), 3u);
  EXPECT_FALSE(epic[0]->isCompensation);
  // This is the one coin weapon in the document, so the pick is certain.
  EXPECT_EQ(epic[0]->item.itemKey, "Weapon_23");
  EXPECT_TRUE(UserWeapons::Instance().HaveItem(std::string_view("Weapon_23")));
  EXPECT_EQ(ChestsPrizesHandler::ToPrizeItems(epic)[0].type, PrizeType::GUN);
}

TEST_F(ChestsTest, TheAdLimitCountsOpensPerServerDate) {
  for (int open = 0; open < 3; ++open) {
    ASSERT_TRUE(Handler().IsCanVewAds()) << open;
    EXPECT_EQ(Handler().TryOpenChestForAds().size(), 3u);
  }
  EXPECT_FALSE(Handler().IsCanVewAds()) << "the fourth on the same day";
  GetServerDateTime::dtm = DateTime(2027, 1, 28, 9, 0, 0);
  EXPECT_TRUE(Handler().IsCanVewAds()) << "the same day number a month later is another day";
  // No chest has been opened on the new date, so the change of date alone brings the stored count
  // back to 0.
  EXPECT_EQ(platform::Storage::Protected().GetInt(ChestsPrizesHandler::OpenAdsCountKey), 0);
  GetServerDateTime::dtm = DateTime(2027, 1, 29, 0, 0, 1);
  EXPECT_TRUE(Handler().IsCanVewAds());
}

TEST_F(ChestsTest, OfflineNothingIsPaidDrawnOrWritten) {
  UserData::Keys = 7;
  NetworkReachability::SetReachable(false);
  std::vector<ChestPrizePtr> prizes;
  EXPECT_FALSE(Handler().TryOpenChest(Chest::Rare, prizes));
  EXPECT_TRUE(Handler().TryOpenChestForAds().empty());
  EXPECT_TRUE(prizes.empty());
  EXPECT_EQ(UserData::Keys, 7);
  EXPECT_EQ(PoolWeight(1), 3);
  EXPECT_TRUE(SentTo(SetHistory).empty());
  // The same call succeeds once the network is back, so the refusal above had no other cause. The
  // price of 5 then takes the keys from 7 to 2.
  NetworkReachability::SetReachable(true);
  EXPECT_TRUE(Handler().TryOpenChest(Chest::Rare, prizes));
  EXPECT_EQ(prizes.size(), 3u);
  EXPECT_EQ(UserData::Keys, 2);
}

TEST_F(ChestsTest, OpenPricesFollowTheConfigurationAndAnUnreadableOneKeepsTheChestShut) {
  EXPECT_EQ(Handler().GetOpenPrice(Chest::Rare).amount, 5);
  EXPECT_EQ(Handler().GetOpenPrice(Chest::Epic).currency, CurrencyType::KEY);
  EXPECT_EQ(Handler().GetOpenPrice(Chest::Legendary).amount, 50);
  EXPECT_EQ(Handler().GetOpenPrice(Chest::Legendary).currency, CurrencyType::ENERGY);
  EXPECT_EQ(Handler().GetOpenPrice(Chest::BattleRoyale).currency, CurrencyType::ROYALE_TAGS);
  ConfigLoader::ConfigData()["ChestOpenCurrenciesValues"] = "5,x";
  // Prices are read anew after the reset and need no LoadData. The readable 5 still counts for the
  // rare chest, while the "x" turns the epic price into the largest 32-bit value.
  ChestsPrizesHandler::ResetForTests();
  EXPECT_EQ(Handler().GetOpenPrice(Chest::Rare).amount, 5);
  EXPECT_EQ(Handler().GetOpenPrice(Chest::Epic).amount, INT32_MAX);
}

TEST_F(ChestsTest, InfoPadGroupsTheTableIntoSummedChances) {
  // The legendary rows weigh 30 + 10 + 60 = 100, so here weights equal percentages. The two gold
  // rows merge into 40 percent with a range from 100 to 500.
  const auto groups = PanelChestsInfoPad::GroupPrizes(Handler().GetAllPrizes(Chest::Legendary));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, ItemGroup::Gold);
  EXPECT_EQ(groups[0].second.percent, 40);
  EXPECT_EQ(groups[0].second.minCount, 100);
  EXPECT_EQ(groups[0].second.maxCount, 500);
  EXPECT_EQ(groups[1].first, ItemGroup::GeneralItem);
  EXPECT_EQ(groups[1].second.percent, 60);
}

// The chest screen as a player meets it: opened from the garage's menu, tapped, revealed.
class ChestPanelTest : public ChestsTest {
 protected:
  void SetUp() override {
    ChestsTest::SetUp();
    // Comes after the base setup has filled the tables and before the menu stack is made; one
    // frame then passes before a test opens a screen.
    GameModules::Installed().RegisterRun();
    stack.emplace();
    world->Step();
  }
  void TearDown() override {
    // The stack goes first, while everything the base fixture set up is still there.
    stack.reset();
    ChestsTest::TearDown();
  }
  // Gives null if the screen is not open after two frames, so callers assert on the result before
  // using it.
  PanelChests* Open() {
    MenuEvents::OpenMenuEvent(MenuType::Chests);
    world->Step(2);
    return stack->Opened<PanelChests>();
  }
  // Runs the button's callbacks directly, without asking whether it is enabled or visible. True
  // means that the button exists; whether the tap had an effect has to be checked separately.
  bool Click(MenuBase& panel, const std::string& path) {
    platform::Transform* found = panel.GetTransform().Find(path);
    if (!found) return false;
    auto* button = found->GetGameObject().GetComponent<platform::UIButton>();
    if (!button) return false;
    platform::RunCallbacks(button->onClick);
    return true;
  }
  // Optional so that SetUp and TearDown decide when the stack is made and destroyed, not the
  // lifetime of the fixture object.
  std::optional<testsupport::MenuStack> stack;
};

TEST_F(ChestPanelTest, TooFewKeysOpenTheBankAndDrawNothing) {
  // One key short of the price of 5. The chest is not ready, yet its button still answers and
  // leads to the bank.
  UserData::Keys = 4;
  PanelChests* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->_chests[0]->IsReadyForOpen());
  ASSERT_TRUE(Click(*panel, "Chests/Rare/ButtonOpen"));
  world->Step(3);
  EXPECT_NE(stack->Opened<BankMenu>(), nullptr) << "the bank opens";
  EXPECT_FALSE(panel->IsChestOnOpen());
  EXPECT_TRUE(SentTo(SetHistory).empty()) << "nothing drawn";
  EXPECT_EQ(UserData::Keys, 4);
}

TEST_F(ChestPanelTest, ATapPaysPlaysTheOpeningAndRevealsTheThreePrizes) {
  UserData::Keys = 7;
  PanelChests* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->_chests[0]->IsReadyForOpen());
  ASSERT_TRUE(Click(*panel, "Chests/Rare/ButtonOpen"));
  // The tap itself takes the price, before any frame is stepped; the prizes are revealed after the
  // opening has played.
  EXPECT_EQ(UserData::Keys, 2);
  EXPECT_TRUE(panel->IsChestOnOpen());
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::OpenChest).reports, 1);
  // These taps do reach their callbacks. It is the panel that ignores them, and the close request
  // after them, while the chest is opening.
  ASSERT_TRUE(Click(*panel, "Chests/Rare/ButtonOpen"));
  ASSERT_TRUE(Click(*panel, "Chests/Rare/ButtonInfo"));
  panel->TryClose();
  EXPECT_EQ(UserData::Keys, 2) << "a second tap during the opening does nothing";
  EXPECT_FALSE(panel->_infoPad->isActive);
  // The bound of 120 frames makes an opening that does not end fail the check below instead of
  // hanging the run.
  for (int frame = 0; frame < 120 && panel->IsChestOnOpen(); ++frame) world->Step();
  world->Step(2);
  EXPECT_FALSE(panel->IsChestOnOpen());
  PanelGetPrize* reveal = stack->Opened<PanelGetPrize>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_FALSE(panel->_chests[0]->_model->ActiveSelf()) << "a menu above hides the chest models";
  // Three prizes have to be through within four close requests. The stack is asked again before
  // each one, because reveal must not be used once its panel has closed.
  for (int tap = 0; tap < 4 && stack->Opened<PanelGetPrize>(); ++tap) {
    reveal->TryClose();
    world->Step(2);
  }
  EXPECT_EQ(PanelGetPrize::Revealed().size(), 3u);
  EXPECT_EQ(stack->Opened<PanelGetPrize>(), nullptr);
  EXPECT_TRUE(panel->_chests[0]->_model->ActiveSelf()) << "shown again once the chest screen is on top";
  EXPECT_FALSE(panel->_chests[0]->IsReadyForOpen()) << "2 keys are too few for another";
}

TEST_F(ChestPanelTest, TheInfoPadShowsTheChancesAndCloseReturnsToTheChests) {
  PanelChests* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Click(*panel, "Chests/Legendary/ButtonInfo"));
  ASSERT_TRUE(panel->_infoPad->isActive);
  const auto& cells = panel->_infoPad->_possiblePrizes;
  // Cells follow the order of the groups: gold with 30 + 10 = 40 first, then the weapon with 60.
  EXPECT_EQ(cells[0]->_percent->Text(), "40%");
  EXPECT_TRUE(cells[0]->_count->ActiveSelf());
  EXPECT_EQ(cells[0]->_countLabel->Text(), "100-500");
  EXPECT_EQ(cells[1]->_percent->Text(), "60%");
  // The smallest and largest counts of this group are both 1, so the label is hidden instead of
  // showing "1-1".
  EXPECT_FALSE(cells[1]->_count->ActiveSelf()) << "a single item has no range";
  // The legendary chest makes two groups, so the third cell has nothing to show.
  EXPECT_FALSE(cells[2]->_percent->GetGameObject().ActiveSelf());
  panel->TryClose();
  EXPECT_FALSE(panel->_infoPad->isActive);
  EXPECT_NE(stack->Opened<PanelChests>(), nullptr) << "the first close shuts the pad only";
}

}  // namespace
