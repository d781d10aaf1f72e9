#include <gtest/gtest.h>

#include "core/ServerWeaponData.h"
#include "server/storage.h"
#include "server/userdata/AllItems.h"
#include "server/userdata/ServerSuitData.h"
#include "tests/server/grants/GrantsFixture.h"
#include "tests/support/CleanRun.h"

namespace {

using ShopEntriesTest = GrantsFixture;

TEST_F(ShopEntriesTest, WeaponEntriesAreReadOnceFromTheGameData) {
  ServerWeaponData& weapons = ServerWeaponData::Instance();
  EXPECT_EQ(&weapons, &ServerWeaponData::Instance());
  ASSERT_EQ(weapons.AllWeapons().size(), 2u);
  EXPECT_EQ(weapons.AllWeapons()[0].ItemId, "Weapon_23");  // the store's order

  const WeaponItem* gun = weapons.GetItem("Weapon_23");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(weapons.GetItem(int16_t{23}), gun);
  EXPECT_EQ(gun->id, 23);
  EXPECT_EQ(gun->Category(), 1);
  EXPECT_EQ(gun->DamageByLevel(), "10\n20\n30");
  EXPECT_EQ(gun->Tier(), 2);
  EXPECT_EQ(gun->rank, 1);
  EXPECT_EQ(gun->OpenLevel, 3);
  EXPECT_EQ(gun->Type, PrizeType::GUN);
  EXPECT_EQ(gun->Price().Value, 500);
  EXPECT_EQ(gun->Price().Type(), CurrencyType::ENERGY);
  EXPECT_EQ(weapons.GetItem("Weapon_5")->Price().Type(), CurrencyType::COINS);  // no "Currency"

  EXPECT_EQ(weapons.GetItem("Weapon_404"), nullptr);
  EXPECT_EQ(weapons.GetItem(int16_t{404}), nullptr);

  // Built once: a later game-data load does not change the list.
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view("@PlayerGuns Weapon_1\nItemID=1\n")));
  EXPECT_EQ(ServerWeaponData::Instance().AllWeapons().size(), 2u);
}

TEST_F(ShopEntriesTest, SuitEntriesLeaveOutTheNoSuitEntry) {
  auto suits = ServerSuitData::Instance();
  ASSERT_EQ(suits->AllSuits().size(), 1u);
  EXPECT_EQ(suits->GetItem(int16_t{0}), nullptr);
  const ShopItem* suit = suits->GetItem("Suit_7");
  ASSERT_NE(suit, nullptr);
  EXPECT_EQ(suits->GetItem(int16_t{7}), suit);
  EXPECT_EQ(suit->SlotSortingName, "7");
  EXPECT_EQ(suit->ShopCategory, "4");
  EXPECT_EQ(suit->rank, 2);
  EXPECT_EQ(suit->OpenLevel, 4);
  EXPECT_EQ(suit->Type, PrizeType::SUIT);
}

TEST_F(ShopEntriesTest, RewardLookupsByKindReachTheirList) {
  ASSERT_TRUE(AllItems::GetItem(PrizeType::GUN, "Weapon_5").has_value());
  EXPECT_EQ(AllItems::GetItem(PrizeType::GUN, int16_t{23})->ItemId, "Weapon_23");
  EXPECT_EQ(AllItems::GetItem(PrizeType::SUIT, int16_t{7})->ItemId, "Suit_7");
  EXPECT_FALSE(AllItems::GetItem(PrizeType::OFFER_GUN, "Weapon_5").has_value());
  EXPECT_FALSE(AllItems::GetItem(PrizeType::SKIN, int16_t{1}).has_value());
  EXPECT_FALSE(AllItems::GetItem(PrizeType::GUN, "Suit_7").has_value());
}

TEST(IconNamesTest, EachRewardKindHasItsIconFolder) {
  using storage = ::storage;
  const std::vector<std::pair<PrizeType, std::string_view>> cases{
      {PrizeType::ARMOR, "armor_icons"},       {PrizeType::GUN, "weapon_icons"},
      {PrizeType::OFFER_GUN, "weapon_icons"},  {PrizeType::GRENADE, "weapon_icons"},
      {PrizeType::HEALTH, "weapon_icons"},     {PrizeType::CONSUMABLE, "weapon_icons"},
      {PrizeType::SUIT, ""},                   {PrizeType::OFFER_ARMOR, ""},
  };
  for (const auto& [type, folder] : cases) {
    EXPECT_EQ(storage::Resources::GetIconNames(type), folder) << static_cast<int>(type);
  }
}

}  // namespace
