// The reward vocabulary against the real grant operations: what a grant of each kind changes,
// what it sends, the currency log and the garage character's refresh, and the lookups.
#include <gtest/gtest.h>

#include "core/Events.h"
#include "core/ServiceCallLog.h"
#include "platform/gamedata/GameData.h"
#include "rewards/PaidGrants.h"
#include "rewards/Prize.h"
#include "rewards/PrizeManager.h"
#include "rewards/RewardHooks.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserWeapons.h"
#include "tests/server/grants/GrantsFixture.h"
#include "server/userdata/LoadedParts.h"
#include "tests/support/CleanRun.h"

namespace {

using DataTransfer::UserData;

class PrizeManagerTest : public GrantsFixture {
 protected:
  // Each part up to and including BattleStatistic is marked as loaded, so the tests can count a
  // grant's requests right after the call.
  void SetUp() override {
    GrantsFixture::SetUp();
    // The user data has loaded: its writes go out at once.
    for (int part = 0; part <= static_cast<int>(UserDataPart::BattleStatistic); ++part) {
      LoadedParts::FinishLoad(static_cast<UserDataPart>(part), true);
    }
    // Counts how often the garage character is asked to refresh. The tests use it to tell grants
    // that dress the character from those that do not.
    Events::onResetShopCharacter += Listener<>(ListenerKey::Slot(this, 0), [this] { ++dressings; });
  }
  // Matches the start of each call, so that entries count whatever their arguments. Tests that
  // care about the arguments look for the whole text.
  static size_t CurrencyLogs() {
    size_t n = 0;
    for (const std::string& call : ServiceCallLog::Calls()) n += call.starts_with("LogCurrency.Write") ? 1 : 0;
    return n;
  }
  int dressings = 0;
};

TEST_F(PrizeManagerTest, CurrencyGrantsRaiseTheBalanceAndLogOnlyOutsideThePrizeManager) {
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::GOLD, "", 100, CurrencyLogCategory::PRIZE_MANAGER));
  // The fixture's player starts with 10 coins, so a grant of 100 gives 110.
  EXPECT_EQ(UserData::Coins, 110);
  EXPECT_EQ(SentTo("api/Legacy/UserData/Num/Set").size(), 1u) << "the new balance is a queued write";
  EXPECT_EQ(CurrencyLogs(), 0u);
  EXPECT_EQ(dressings, 0) << "a currency does not dress the character again";

  // The same grant under another category. Only the category differs, so the log entry below comes
  // from it.
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::GOLD, "", 100, CurrencyLogCategory::BANK));
  EXPECT_EQ(UserData::Coins, 210);
  EXPECT_TRUE(ServiceCallLog::Contains("LogCurrency.Write(100, 3, 0)"));
}

TEST_F(PrizeManagerTest, OfflineNothingIsGrantedNorSentAndTheCallerHearsOfIt) {
  NetworkReachability::SetReachable(false);
  // Requests may have been sent while the fixture was set up, so the test compares with this count
  // and not with zero.
  const size_t before = sent.size();
  EXPECT_FALSE(PrizeManager::GetReward(PrizeType::GOLD, "", 100, CurrencyLogCategory::PRIZE_MANAGER));
  // A currency and an item take different paths, and both must refuse. The false result is how the
  // caller learns that it still owes the player the reward.
  EXPECT_FALSE(PrizeManager::GetReward(PrizeType::GUN, "Weapon_5", 1, CurrencyLogCategory::PRIZE_MANAGER));
  EXPECT_EQ(UserData::Coins, 10);
  EXPECT_EQ(sent.size(), before);
  EXPECT_EQ(dressings, 0);
}

TEST_F(PrizeManagerTest, AWeaponIsLoggedAsFreeAndDressesTheCharacter) {
  ASSERT_TRUE(PrizeManager::GetReward(PrizeType::GUN, "Weapon_5", 1, CurrencyLogCategory::PRIZE_MANAGER));
  EXPECT_TRUE(UserWeapons::Instance().HaveItem(std::string_view("Weapon_5")));
  EXPECT_TRUE(PrizeManager::CheckWeHaveThis(PrizeType::GUN, "Weapon_5"));
  // The category is the one that keeps a currency grant out of the log, yet a weapon is logged
  // under it.
  EXPECT_TRUE(ServiceCallLog::Contains("LogCurrency.Write(1, 33, 2)"));
  EXPECT_EQ(dressings, 1);
}

TEST_F(PrizeManagerTest, KindsWithoutAGrantChangeNothingButDressTheCharacter) {
  for (PrizeType kind : {PrizeType::VIP_TIME, PrizeType::OFFER_GUN}) {
    // True means only that the grant was not refused, not that the player received something. A
    // caller cannot use it to prove that VIP time was added.
    EXPECT_TRUE(PrizeManager::GetReward(kind, "Weapon_5", 1, CurrencyLogCategory::PRIZE_MANAGER));
  }
  EXPECT_EQ(UserData::Coins, 10);
  EXPECT_EQ(dressings, 2);
}

TEST_F(PrizeManagerTest, ARoyalePrintGrantAddsOnePrintWhateverTheCount) {
  // A static can be used in the lambda below without a capture. Its initializer runs only once per
  // process, hence the separate reset for repeated runs.
  static int prints = 0;
  prints = 0;
  // The hook is shared by the whole program, so the installed one is kept and put back at the end.
  // The checks between are EXPECTs, which do not leave the test on failure; an ASSERT there would
  // skip the restoring.
  const auto installed = RewardHooks::addRoyalePrint;
  RewardHooks::addRoyalePrint = [](const std::string& name) {
    prints += name == "BR_Gun" ? 1 : 0;
    return true;
  };
  EXPECT_TRUE(PrizeManager::GetReward(PrizeType::BR_PRINT, "BR_Gun", 5, CurrencyLogCategory::PRIZE_MANAGER));
  // The hook runs once for a count of 5. A caller that owes several prints has to grant them one
  // by one.
  EXPECT_EQ(prints, 1);
  RewardHooks::addRoyalePrint = installed;
}

TEST_F(PrizeManagerTest, KindsIconsAndTitlesFollowTheGameData) {
  EXPECT_EQ(PrizeManager::GetItemType("Grenade_1"), PrizeType::GRENADE);
  EXPECT_EQ(PrizeManager::GetItemType("Weapon_23"), PrizeType::GUN);
  EXPECT_EQ(PrizeManager::GetItemType("Legs_Speedy"), PrizeType::ARMOR);
  EXPECT_EQ(PrizeManager::GetItemType("Suit_7"), PrizeType::SUIT);
  // A key the game data does not know gives NONE and no error, so callers have to handle that
  // kind.
  EXPECT_EQ(PrizeManager::GetItemType("Nothing"), PrizeType::NONE);
  // Battle-royale armor shows the plain piece.
  EXPECT_EQ(PrizeManager::GetTexture(PrizeType::ARMOR, "BR_Legs_Speedy"), "armor_icons/Legs_Speedy");
  EXPECT_EQ(PrizeManager::StripRoyalePrefix("BR_Legs_Speedy"), "Legs_Speedy");
  // A shard has no picture of its own here and takes the icon of the weapon it belongs to. For an
  // unknown key the texture is empty.
  EXPECT_EQ(PrizeManager::GetTexture(PrizeType::SHARD, "Weapon_23"), "weapon_icons/Weapon_23");
  EXPECT_EQ(PrizeManager::GetTexture(PrizeType::SHARD, "Nothing"), "");
  EXPECT_EQ(PrizeManager::GetTexture(PrizeType::GEM, "", "Offers/Pack"), "Offers/Pack") << "a forced texture wins";
  EXPECT_EQ(PrizeManager::GetTexture(PrizeType::GEM, ""), "2_3");
  EXPECT_EQ(PrizeManager::GetCatalogID(PrizeType::EMOTION, "Emotion_3"), 3);
  // Currencies have no catalogue entry, and -1 stands for that. It must not be used as an item id.
  EXPECT_EQ(PrizeManager::GetCatalogID(PrizeType::GOLD, ""), -1);
  // The player does have coins at this point. Ownership is a question for items, and gold always
  // answers no.
  EXPECT_FALSE(PrizeManager::CheckWeHaveThis(PrizeType::GOLD, ""));
}

TEST_F(PrizeManagerTest, PrizeListsReadTheirFourMembersAndSkipWhatCannotBeRead) {
  // The second entry leaves out forcedTexture and is still read, so a missing member does not drop
  // the prize.
  const std::vector<Prize> prizes =
      Prize::ParseList(R"([{"type":3,"prizeId":"","forcedTexture":"","count":50},{"type":0,"prizeId":"Weapon_5","count":1}])");
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes[0].type, PrizeType::GOLD);
  EXPECT_EQ(prizes[0].count, 50);
  EXPECT_EQ(prizes[1].itemKey, "Weapon_5");
  // Written out and read back, the list keeps both prizes. Only their number is compared, not
  // their members.
  EXPECT_EQ(Prize::ParseList(Prize::WriteList(prizes)).size(), 2u);
  EXPECT_TRUE(Prize::ParseList("not json").empty());
  // The text is valid JSON, but 999 is no known kind, so the entry is skipped and not turned into
  // some default prize.
  EXPECT_TRUE(Prize::ParseList(R"([{"type":999}])").empty());
}

TEST_F(PrizeManagerTest, PaidGoodsRefusedOfflineAreKeptAndGrantedOnALaterTry) {
  Prize gems;
  gems.type = PrizeType::GEM;
  gems.count = 30;
  NetworkReachability::SetReachable(false);
  // Refused here as with PrizeManager, but with a difference: the prize stays on the pending list,
  // because the player has paid for it.
  EXPECT_FALSE(PaidGrants::Grant({gems}, CurrencyLogCategory::BANK));
  EXPECT_EQ(UserData::Energy, 20);
  ASSERT_EQ(PaidGrants::Pending().size(), 1u);
  PaidGrants::Retry();
  // The failed retry must neither lose the prize nor enter it a second time, so the count stays at
  // exactly one.
  EXPECT_EQ(PaidGrants::Pending().size(), 1u) << "still offline: kept";
  NetworkReachability::SetReachable(true);
  PaidGrants::Retry();
  // Gems are credited to Energy: 20 plus the 30 owed. A total of 80 would mean that the prize was
  // granted twice.
  EXPECT_EQ(UserData::Energy, 50);
  // A granted prize has to leave the list, or the next retry would pay it out again.
  EXPECT_TRUE(PaidGrants::Pending().empty());
}

}  // namespace
