// The timed upgrade slots against the recorder transport: which slot is free with and without
// VIP, what a speed-up costs, the daily allowance of ads, that nothing starts unpaid, that an
// early finish announces the upgrade once, and the hours of a tier past the configured rows.
#include <gtest/gtest.h>

#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/TimeCounterType.h"
#include "platform/log/Log.h"
#include "rewards/ModificationController.h"
#include "rewards/PrizeManager.h"
#include "rewards/VipController.h"
#include "server/userdata/UserData.h"
#include "tests/rewards/ItemsWireFixture.h"
#include "tests/support/CleanRun.h"

namespace {

using Modification::ModificationItem;
using Modification::SlotNumber;
using DataTransfer::UserData;

// Tier 9 lies past the two rows of hours that SetUp configures, so each start that computes its
// own end reads the last row. UpgradePrices holds 0, 100 and 200 by level, which makes the step
// from level 1 cost 100 coins.
constexpr const char* Items = R"(@PlayerGuns Weapon_5
ItemID=5
Slot=2
Tier=9
Price=10
UpgradeCurrency=COINS
UpgradePrices=0
|100
|200
)";
// The server clock stands still at this noon unless a test moves it, so expected ends can be
// compared exactly, to the second.
const DateTime kNow(2026, 5, 10, 12, 0, 0);

class ModificationControllerTest : public ItemsWireFixture {
 protected:
  // The clock and the configuration are set before the date manager is first asked for here, and
  // before a test starts an upgrade. A test that needs other values changes them after this.
  void SetUp() override {
    ItemsWireFixture::SetUp();
    LoadItems(Items);
    GetServerDateTime::dtm = kNow;
    auto& config = ConfigLoader::ConfigData();
    config["SpeedUpUpgradePrice"] = "10";
    config["SpeedUpUpgradeByADS"] = "30";
    config["AdsWatchedForUpgradeSpeedUpMaxCount"] = "2";
    // One row per tier, one entry per level, counted from 0. A level 1 gun of the last row takes
    // entry 1, which is 6 hours.
    config["HoursForUpgradeOnTier"] = R"([{"hoursByLevelUpgrade":[0,1,2]},{"hoursByLevelUpgrade":[5,6]}])";
    DateManager::Instance();
  }
  // The item is built by hand and not taken from the catalogue. Running passes on only the id, so
  // an item with another id still carries the key Weapon_5.
  static ShopItem Gun(int16_t id = 5, const char* key = "Weapon_5") {
    ShopItem item;
    item.id = id;
    item.ItemId = key;
    item.Type = PrizeType::GUN;
    item.ShopCategory = "2";
    return item;
  }
  // An upgrade in the slot that ends that many hours from now.
  static void Running(SlotNumber slot, double hours, int16_t id = 5) {
    ModificationItem item = ModificationController::FromShopItem(Gun(id));
    // The end computed from the configured hours is overwritten. Negative hours give an upgrade
    // that is already over: -0.5 ends at 11:30, half an hour before kNow.
    item.Info.End = kNow.AddSeconds(hours * 3600);
    // StartUpgrade takes no payment, which lets the tests fill a slot with any balance. The paid
    // way in is TryStartUpgrade.
    ModificationController::StartUpgrade(item, slot);
  }
  // Matches on the kind of counter only. It tells that a deadline is registered for the slot, not
  // when it falls due.
  static bool HasDeadline(TimeCounterType type) {
    for (const auto& counter : DateManager::Instance()->Counters())
      if (counter->type == type) return true;
    return false;
  }
};

TEST_F(ModificationControllerTest, WithoutVipTheSecondSlotIsNeverFree) {
  EXPECT_TRUE(ModificationController::IsHaveEmptySlot());
  Running(SlotNumber::First, 1);
  EXPECT_FALSE(ModificationController::IsHaveEmptySlot()) << "slot 2 is empty, but closed without VIP";
  // GetEmptySlot names the second slot even while it is closed, so its answer alone does not allow
  // a start. IsHaveEmptySlot is the check that takes VIP into account.
  EXPECT_EQ(ModificationController::GetEmptySlot(), SlotNumber::Second);
  VipController::Instance().UpdateVipEndTime(kNow.AddDays(1));
  EXPECT_TRUE(ModificationController::IsHaveEmptySlot());
  // Starting from None proves that the call below writes its out parameter. The gun passed there
  // is newly built, so the match rests on the item's content and not on the object.
  SlotNumber slot = SlotNumber::None;
  EXPECT_TRUE(ModificationController::IsItemInAnySlot(Gun(), slot));
  EXPECT_EQ(slot, SlotNumber::First);
  // The one write comes from the start of the upgrade. Asking for slots and extending VIP add
  // none.
  EXPECT_EQ(SentTo("api/Legacy/Upgrades/Set/Group").size(), 1u);
}

TEST_F(ModificationControllerTest, TheSpeedUpCostsThePricePerHourBegunPlusOne) {
  struct Case {
    double hoursLeft;
    int32_t price;
  };
  // Whole hours left, rounded down, plus one, times 10: 0.4 h gives 1 x 10, and both 2.0 h and 2.9
  // h give 3 x 10. Exactly two hours therefore cost 30 and not 20. Past the end the price is 0.
  for (const Case& c : {Case{0.4, 10}, Case{2.0, 30}, Case{2.9, 30}, Case{-0.5, 0}}) {
    // Each pass starts over the upgrade of the pass before, without clearing the slot. The last
    // case leaves an ended upgrade there, which the lines after the loop rely on.
    Running(SlotNumber::First, c.hoursLeft);
    EXPECT_EQ(ModificationController::SpeedUpPrice(SlotNumber::First), c.price) << c.hoursLeft << " h left";
  }
  // An ended upgrade is applied without payment.
  UserData::Energy = 0;
  EXPECT_TRUE(ModificationController::TryBuySpeedUp(SlotNumber::First));
  EXPECT_FALSE(ModificationController::HasAnyItemInSlot(SlotNumber::First));
}

TEST_F(ModificationControllerTest, AnEarlyFinishAnnouncesTheUpgradeOnce) {
  UserData::Energy = 100;
  Running(SlotNumber::First, 2.0);
  ASSERT_TRUE(HasDeadline(TimeCounterType::ModificationSlot1));
  // The capture begins after the upgrade has started, so the count below covers only what the
  // finish logs.
  platform::LogCapture log;
  ASSERT_TRUE(ModificationController::TryBuySpeedUp(SlotNumber::First));
  // Two hours left cost 3 x 10 = 30 Energy, taken from 100.
  EXPECT_EQ(UserData::Energy, 70);
  EXPECT_FALSE(HasDeadline(TimeCounterType::ModificationSlot1)) << "no second completion at the old end";
  EXPECT_EQ(log.Count("upgrade: Weapon_5 is done"), 1u);
  // The start has already written to this route, so the finish is looked for in the last write,
  // not the first.
  const auto writes = SentTo("api/Legacy/Upgrades/Set/Group");
  EXPECT_NE(writes.back().Field("data").find("\"Done\":true"), std::string::npos) << writes.back().Field("data");
  // Without the Energy the upgrade runs on.
  Running(SlotNumber::First, 2.0);
  // The price is 30 again, and 5 does not cover it. The refusal must leave the slot as it was.
  UserData::Energy = 5;
  EXPECT_FALSE(ModificationController::TryBuySpeedUp(SlotNumber::First));
  EXPECT_TRUE(ModificationController::HasAnyItemInSlot(SlotNumber::First));
}

TEST_F(ModificationControllerTest, ThreeAdsThenADayOfRest) {
  Running(SlotNumber::First, 10);
  for (int ad = 0; ad < 3; ++ad) {
    // The configured maximum is 2, yet the check passes before the third ad as well and refuses
    // only the fourth. The comparison with the maximum is thus inclusive.
    ASSERT_TRUE(ModificationController::CanWatchAds()) << "ad " << ad + 1;
    ModificationController::SpeedUpAdsWatched(SlotNumber::First);
  }
  EXPECT_FALSE(ModificationController::CanWatchAds());
  // Three ads of 30 minutes each move the end from 22:00 to 20:30.
  EXPECT_EQ(ModificationController::GetItemInSlot(SlotNumber::First)->Info.End, kNow.AddSeconds(10 * 3600 - 90 * 60));
  GetServerDateTime::dtm = kNow.AddDays(1);
  EXPECT_TRUE(ModificationController::CanWatchAds());
}

TEST_F(ModificationControllerTest, AnUpgradeStartsOnlyOncePaidInItsOwnCurrency) {
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::GUN, "Weapon_5", 1, CurrencyLogCategory::CHEST, PrizeType::NONE));
  // Half of the 100 coins the step costs, so the first try must fail before it fills the slot or
  // sends anything.
  UserData::Coins = 50;
  const ModificationItem item = ModificationController::FromShopItem(Gun());
  EXPECT_FALSE(ModificationController::TryStartUpgrade(item, SlotNumber::First));
  EXPECT_FALSE(ModificationController::HasAnyItemInSlot(SlotNumber::First));
  EXPECT_TRUE(SentTo("api/Legacy/Upgrades/Set/Group").empty());
  UserData::Coins = 500;
  // The same item is used again after the refusal, so a failed try does not spoil it for a later
  // one.
  EXPECT_TRUE(ModificationController::TryStartUpgrade(item, SlotNumber::First));
  EXPECT_EQ(UserData::Coins, 400) << "the price of level 1 in its upgrade currency";
  EXPECT_TRUE(ModificationController::HasAnyItemInSlot(SlotNumber::First));
}

TEST_F(ModificationControllerTest, ATierOrLevelPastTheRowsTakesTheLastOne) {
  // Tier 9 of two rows reads the last row; a level past it upgrades with its last entry.
  const auto info = ModificationController::CreateUpgradeInfo(Gun());
  EXPECT_EQ(info.End, kNow.AddSeconds(6 * 3600)) << "level 1 of the last row";
  // Level holds the level the upgrade leads to, one above the gun's present level 1.
  EXPECT_EQ(info.Level, 2);
  ConfigLoader::ConfigData()["HoursForUpgradeOnTier"] = "[]";
  // The reset stands between the changed configuration and the next call, so that rows read for
  // the first call cannot answer the second.
  ModificationController::ResetForTests();
  const auto none = ModificationController::CreateUpgradeInfo(Gun());
  EXPECT_EQ(none.End, kNow) << "no rows: no hours, no crash";
}

TEST_F(ModificationControllerTest, TheLoadPutsTheServerRecordsInTheSlotsWithTheirDeadlines) {
  replies["api/Legacy/Upgrades/Get/All"] =
      R"({"Error":0,"Items":[{"Id":5,"ItemType":0,"End":"2026-05-10T13:00:00","Level":1},{"Id":7,"ItemType":0,"End":"2026-05-10T14:00:00","Level":2}]})";
  Run(ModificationController::LoadData());
  // Records fill the slots in the order of the list. Id 7 is not in this test's catalogue and the
  // test grants no VIP, yet the second record still takes the second slot.
  ASSERT_TRUE(ModificationController::GetItemInSlot(SlotNumber::Second));
  EXPECT_EQ(ModificationController::GetItemInSlot(SlotNumber::Second)->Info.Id, 7);
  EXPECT_TRUE(HasDeadline(TimeCounterType::ModificationSlot1));
  EXPECT_TRUE(HasDeadline(TimeCounterType::ModificationSlot2));
  replies.erase("api/Legacy/Upgrades/Get/All");
  // With its reply gone the read fails, and the slots keep what the first load put there instead
  // of being emptied.
  Run(ModificationController::LoadData());
  EXPECT_TRUE(ModificationController::GetItemInSlot(SlotNumber::First)) << "a failed read changes nothing";
}

}  // namespace
