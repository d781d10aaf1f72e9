// Shards turn into their item once the price is crossed, and the offer-wall rewards are
// credited once and revealed: against the real grants and the recorder transport.
#include <gtest/gtest.h>

#include "platform/gamedata/GameData.h"
#include "rewards/OfferwallPrizes.h"
#include "rewards/PrizeManager.h"
#include "rewards/ShardCurrency.h"
#include "rewards/ShardData.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "server/userdata/LoadedParts.h"
#include "tests/support/CleanRun.h"

namespace {

using DataTransfer::UserData;

// Adds shards for a gun priced at 10 until the gun is handed over, and loads offer-wall rewards
// that become energy and a list of prizes to show. Shard counts, owned weapons, energy and prizes
// are shared static state, and the fixture's recorded requests show what was sent to the server.
// The catalog must be loaded first, since it supplies the price, the item's type and the upgrade
// costs. The user data must count as loaded before a case expects its writes.
constexpr const char* Items = R"(@PlayerGuns Weapon_5
ItemID=5
Slot=2
Price=10
UpgradePrices=5
|10
|20
UpgradeCurrency=SHARDS
)";

// Prepares a one-gun catalog, a known energy balance and loaded user data for each case, and
// removes the catalog again in the reverse order.
class ShardsAndOfferWallTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(Items)));
    Data::GameData::Init();
    UserData::Energy = 20;
    // The user data has loaded: its writes go out at once.
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part) {
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
    }
  }
  void TearDown() override {
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
    LegacyWireFixture::TearDown();
  }
  static bool OwnsGun() { return UserWeapons::Instance().HaveItem(std::string_view("Weapon_5")); }
};

TEST_F(ShardsAndOfferWallTest, CrossingThePriceGrantsTheItemOnceAndTheServerGetsTheWholeList) {
  // 8 of 10 shards are not enough for the gun. The type is passed as NONE, and the stored entry
  // still gets GUN.
  ASSERT_TRUE(ShardData::AddAmount("Weapon_5", 8, PrizeType::NONE));
  ASSERT_EQ(ShardData::items.size(), 1u);
  EXPECT_EQ(ShardData::items[0].type, PrizeType::GUN);
  EXPECT_FALSE(OwnsGun());
  // This time the shards arrive through the general reward path, which has to reach the same
  // count: 8 + 2 = 10, exactly the price.
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::SHARD, "Weapon_5", 2, CurrencyLogCategory::CHEST, PrizeType::GUN));
  EXPECT_TRUE(OwnsGun()) << "10 of 10 shards hand the weapon over";
  EXPECT_EQ(ShardData::GetAmount("Weapon_5"), 10) << "the shards stay for the upgrades";
  const auto lists = SentTo("api/Legacy/Shards/Set/Group");
  // Two additions make two requests, and the later one carries the new total of 10 instead of the
  // 2 just added.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_NE(lists.back().Field("data").find("\"Amount\":10"), std::string::npos) << lists.back().Field("data");
  // Counted before the eleventh shard is added, so that any further weapon write would show as a
  // difference.
  const size_t weaponWrites = SentTo("api/Legacy/Weapons/Set/Group").size();
  ASSERT_TRUE(ShardData::AddAmount("Weapon_5", 1, PrizeType::GUN));
  EXPECT_EQ(SentTo("api/Legacy/Weapons/Set/Group").size(), weaponWrites) << "an owned item is not granted again";
}

TEST_F(ShardsAndOfferWallTest, OutOfRangeCountsAreRefusedAndTheCurrencyReadsTheCount) {
  ASSERT_TRUE(ShardData::AddAmount("Weapon_5", 3, PrizeType::NONE));
  EXPECT_FALSE(ShardData::AddAmount("Weapon_5", -4, PrizeType::NONE));
  EXPECT_FALSE(ShardData::AddAmount("Weapon_5", INT32_MAX, PrizeType::NONE));
  EXPECT_FALSE(ShardData::AddAmount("Unknown_Key", 1, PrizeType::NONE)) << "a key without a catalog id";
  ShardCurrency shards("Weapon_5");
  EXPECT_EQ(shards.GetUserBalance(), 3);
  EXPECT_EQ(shards.GetCountString(), "3/10");
  // The 3 shards already held are not subtracted from the sum.
  EXPECT_EQ(shards.NeedToUpgrade(), 30) << "10 + 20 from level 1";
  // The balance is set and not added to: 3 becomes 12 and then 2, so a lower value is accepted as
  // well.
  ASSERT_TRUE(shards.SetUserBalance(12));
  ASSERT_TRUE(shards.SetUserBalance(2));
  EXPECT_EQ(shards.GetUserBalance(), 2);
  NetworkReachability::SetReachable(false);
  EXPECT_FALSE(shards.SetUserBalance(5));
}

TEST_F(ShardsAndOfferWallTest, OfferWallRewardsAreCreditedAsEnergyAndRevealedOnce) {
  replies["api/Legacy/OfferWalls/Get"] = R"({"Error":0,"Items":[{"Count":50,"State":2},{"Count":20,"State":2}]})";
  Run(OfferwallPrizes::LoadData());
  // The starting energy of 20 plus 50 and 20 gives 90.
  EXPECT_EQ(UserData::Energy, 90);
  EXPECT_EQ(SentTo("api/Legacy/UserData/Num/Set").size(), 2u) << "one write per reward";
  ASSERT_EQ(OfferwallPrizes::Prizes().size(), 2u);
  EXPECT_EQ(OfferwallPrizes::Prizes()[0].type, PrizeType::GEM);
  EXPECT_EQ(OfferwallPrizes::Prizes()[0].count, 50);
  // Taking the prizes returns the list and empties it, whereas Prizes() only looks at it.
  EXPECT_EQ(OfferwallPrizes::TakePrizes().size(), 2u);
  EXPECT_TRUE(OfferwallPrizes::Prizes().empty()) << "shown once";
}

}  // namespace
