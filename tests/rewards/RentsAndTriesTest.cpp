// Item rents with their cashback offers, and try-before-buy, against the real grants, the
// recorder transport and the local ad service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "platform/gamedata/GameData.h"
#include "rewards/GunSale.h"
#include "rewards/TestItemButton.h"
#include "rewards/TestItemsByCategory.h"
#include "rewards/UserItemSale.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "tests/support/CleanRun.h"
#include "tests/support/LocalAds.h"

namespace {

using DataTransfer::UserData;

// Follows a rented gun from AddNewSale through its worn minutes to the cashback offer and the
// purchase, and a try-out from the watched ad to the rent and the block it starts. Sales, try
// records, the balance, the configuration and the clock are shared static state, so each case sets
// what it needs before it acts. The catalog and the configuration must be in place before the
// first sale, because price, slot and cashback come from them. Results are read from that shared
// state and from the requests the fixture recorded.
constexpr const char* SetSales = "api/Legacy/itenSales/Set/Group";
constexpr const char* SetTries = "api/Legacy/TryItems/Set/Group";

// Both guns use slot 1, so they compete for one place, and their prices are in different
// currencies, so both kinds of cashback can be checked.
constexpr const char* Document = R"(@PlayerGuns Weapon_23
ItemID=23
Slot=1
Price=1000
Currency=COINS
@PlayerGuns Weapon_5
ItemID=5
Slot=1
Price=999
Currency=ENERGY
)";

// Gives each case a two-gun catalog, the sale settings and a clock at noon, with the user data
// marked as loaded. TearDown drops the catalog before the shared data it was built from, then lets
// the base fixture finish.
class RentsAndTriesTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(Document)));
    // Builds the catalog from the document loaded just above, so it has to come after that load.
    Data::GameData::Init();
    ConfigLoader::ConfigData()["GunSaleInsufficiency"] = "[0, 1.5]";
    ConfigLoader::ConfigData()["GunSaleCashBack"] = "30";
    ConfigLoader::ConfigData()["GunSaleOfferHours"] = "24";
    ConfigLoader::ConfigData()["TestItemBlockHours"] = "3600";
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    // Marks the parts from 0 up to BattleStatistic as loaded, so writes go out at once. A part
    // numbered after BattleStatistic would not be covered.
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part) {
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
    }
  }
  void TearDown() override {
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
    LegacyWireFixture::TearDown();
  }
  // Gives null both when there is no sale under the key and when the sale is not a gun's.
  static std::shared_ptr<GunSale> Gun(const std::string& key) {
    return std::dynamic_pointer_cast<GunSale>(UserItemSale::GetSale(key));
  }
};

TEST_F(RentsAndTriesTest, APlayerShortOfTheGunGetsACashbackOfferAfterTheRent) {
  UserData::Coins = 1200;
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_23", UserItemSale::MINUTES_DEFAULT, -1);
  const auto sale = Gun("Weapon_23");
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->cashBackPercent, 30) << "1200 / 1000 is not above 1.5";
  // Five minutes of rent plus the 24 configured offer hours: 12:00 becomes 12:05 on the next day.
  EXPECT_EQ(sale->dateEnd, DateTime(2026, 12, 29, 12, 5, 0));
  EXPECT_TRUE(sale->equipped()) << "a new rent is worn at once";
  EXPECT_EQ(GunSale::GetAllEquippedRents().size(), 1u);
  // Exactly at 12:05 the rent is over, but the sale lives on as an offer, so GetRent finds nothing
  // while GetSale still does.
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 5, 0);
  EXPECT_EQ(UserItemSale::GetRent("Weapon_23"), nullptr);
  EXPECT_NE(UserItemSale::GetSale("Weapon_23"), nullptr);
  EXPECT_EQ(GunSale::GetAllOffers().size(), 1u);
  EXPECT_TRUE(GunSale::GetAllEquippedRents().empty());
  ASSERT_FALSE(SentTo(SetSales).empty());
  EXPECT_NE(SentTo(SetSales).back().Field("data").find(R"("Discount":30)"), std::string::npos);
  // Drops the earlier requests, so the writes read below can only come from the purchase.
  sent.clear();
  UserData::Coins = 1200;
  sale->OnBuy();
  EXPECT_TRUE(UserWeapons::Instance().HaveItem(std::string_view("Weapon_23")));
  // The cashback is 30 percent of the price of 1000, so 300 coins are added to the balance.
  EXPECT_EQ(UserData::Coins, 1200 + 300) << "the purchase itself was paid by the caller";
  EXPECT_EQ(UserItemSale::GetSale("Weapon_23"), nullptr);
  const auto writes = SentTo(SetSales);
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.back().Field("data"), R"({"Items":[]})") << "the server's list loses the bought gun";
}

TEST_F(RentsAndTriesTest, CashbackFollowsTheBalanceThePriceAndTheTiersList) {
  UserData::Coins = 2000;
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_23", UserItemSale::MINUTES_DEFAULT, -1);
  EXPECT_EQ(Gun("Weapon_23")->cashBackPercent, 0) << "2000 / 1000 is above 1.5";
  // With no cashback there is no offer to follow, so the sale ends with its five minutes and the
  // 24 hours are not added.
  EXPECT_EQ(Gun("Weapon_23")->dateEnd, DateTime(2026, 12, 28, 12, 5, 0));
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 5, 0);
  EXPECT_TRUE(UserItemSale::GetActiveSales().empty()) << "the ended rent is dropped";
  GunSale energy("Weapon_5", GetServerDateTime::dtm, 15);
  EXPECT_EQ(energy.GetCashbackPrize().type, PrizeType::GEM);
  // 15 percent of 999 is 149.85, and the fraction is cut off. A price in ENERGY is paid back as
  // GEM.
  EXPECT_EQ(energy.GetCashbackPrize().count, 149);
  // The balance of 0 is as short of the price as it can be, so the missing second tier alone
  // explains the 0 percent.
  ConfigLoader::ConfigData()["GunSaleInsufficiency"] = "[0]";
  UserData::Coins = 0;
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_23", UserItemSale::MINUTES_DEFAULT, -1);
  EXPECT_EQ(Gun("Weapon_23")->cashBackPercent, 0) << "a list without the tier gives no offer";
}

// The second rent takes slot 1 from the first, which leaves one worn gun. The decoration text
// shows its five minutes as hours and minutes, "00:05".
TEST_F(RentsAndTriesTest, ASecondGunOfTheSameSlotTakesTheFirstsPlace) {
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_23", UserItemSale::MINUTES_DEFAULT, 0);
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_5", UserItemSale::MINUTES_DEFAULT, 0);
  const auto worn = GunSale::GetAllEquippedRents();
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0]->itemId, "Weapon_5");
  EXPECT_EQ(UserItemSale::GetDecorationText(), "00:05");
}

TEST_F(RentsAndTriesTest, ALoadRestoresLiveRentsOnly) {
  // The clock stands at 12:00 on the 28th: the first rent has a day left and the second ended an
  // hour ago. The reply names guns by number, and the catalog's ItemID turns 23 into Weapon_23.
  replies["api/Legacy/itenSales/Get/All"] =
      R"({"Error":0,"Items":[{"Id":23,"Discount":30,"ItemType":0,"IsEquipped":true,"End":"2026-12-29T12:00:00"},)"
      R"({"Id":5,"Discount":0,"ItemType":0,"IsEquipped":true,"End":"2026-12-28T11:00:00"}]})";
  Run(UserItemSale::Instance().LoadData());
  ASSERT_EQ(UserItemSale::Instance()._sales.size(), 1u);
  EXPECT_EQ(Gun("Weapon_23")->cashBackPercent, 30);
}

TEST_F(RentsAndTriesTest, AWatchedAdRentsTheGunAndBlocksBothKindsForTheConfiguredSeconds) {
  testsupport::StartLocalAds();
  TestItemsByCategory::TestGun("Weapon_23");
  // The lambda lets the helper advance the world's frames while the video plays.
  testsupport::PlayVideo([this] { world->Step(); });
  EXPECT_NE(UserItemSale::GetRent("Weapon_23"), nullptr);
  EXPECT_FALSE(TestItemsByCategory::IsGunTestAvailable());
  EXPECT_FALSE(TestItemsByCategory::IsArmorTestAvailable());
  ASSERT_EQ(SentTo(SetTries).size(), 1u);
  // One of the 3600 seconds has passed when the button is drawn, hence 00:59:59 below.
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(1);
  platform::GameObject* object = platform::GameObject::Create("TryButton");
  auto* button = object->AddComponent<TestItemButton>();
  // The label has to be attached before the next step, in which the button writes its text.
  button->_label = platform::Ref<platform::UILabel>(object->AddComponent<platform::UILabel>());
  world->Step();
  EXPECT_EQ(button->_label->Text(), "00:59:59");
  // 13:00 is exactly 3600 seconds after noon: the setting counts seconds, although its key speaks
  // of hours.
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 13, 0, 0);
  EXPECT_TRUE(TestItemsByCategory::IsTestAvailable()) << "a block ending now is over";
}

TEST_F(RentsAndTriesTest, AFailedAdGivesNoRentAndNoBlock) {
  testsupport::StartLocalAds();
  TestItemsByCategory::TestArmor("Legs_Speedy");
  // The last argument makes the video end without success, so neither a rent, a block nor a
  // request may follow.
  testsupport::PlayVideo([this] { world->Step(); }, false);
  EXPECT_TRUE(UserItemSale::Instance()._sales.empty());
  EXPECT_TRUE(TestItemsByCategory::IsTestAvailable());
  EXPECT_TRUE(SentTo(SetTries).empty());
}

TEST_F(RentsAndTriesTest, ASecondTryOfAKindMovesItsRecordsEndOnly) {
  // An ended armour record is put in first, so the gun's record must be added behind it, at index
  // 1, instead of reusing it.
  TestItemsByCategory::_items = std::vector<TestItemsByCategory::Record>{{3, PrizeType::ARMOR, DateTime(2026, 12, 1)}};
  TestItemsByCategory::ViewsDone(PrizeType::GUN, "Weapon_23", nullptr);
  ASSERT_EQ(TestItemsByCategory::_items->size(), 2u);
  EXPECT_EQ((*TestItemsByCategory::_items)[1].id, 23);
  GetServerDateTime::dtm = DateTime(2026, 12, 30, 12, 0, 0);
  // The record is found by its kind and not by its gun: Weapon_5 moves the end to 13:00 on the
  // 30th, while the id 23 remains.
  TestItemsByCategory::ViewsDone(PrizeType::GUN, "Weapon_5", nullptr);
  ASSERT_EQ(TestItemsByCategory::_items->size(), 2u);
  EXPECT_EQ((*TestItemsByCategory::_items)[1].id, 23) << "the id stays";
  EXPECT_EQ((*TestItemsByCategory::_items)[1].end, DateTime(2026, 12, 30, 13, 0, 0));
  (*TestItemsByCategory::_items)[1].end = GetServerDateTime::dtm.AddSeconds(26 * 3600 + 5 * 60);
  // The hours run on past a day: 26 hours and 5 minutes read as 26:05:00, with no day part.
  EXPECT_EQ(TestItemsByCategory::GetButtonText(), "26:05:00");
}

}  // namespace
