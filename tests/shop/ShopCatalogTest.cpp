// The shop's item lists per category and the parameter rows of an item at a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"
#include "shop/InfoParameterData.h"
#include "shop/ItemLoader.h"
#include "platform/ui/UILabel.h"
#include "tests/support/CleanRun.h"
#include "ui/InfoParameterSlot.h"

namespace {

using Category = ShopController::Category;

// Checks the shop's item lists and parameter rows against a small catalogue written as game data
// text. The fixture loads this text and runs Data::GameData::Init before each test; the tests then
// ask ItemLoader for lists by category and InfoParameterData for rows by item, level and kind. The
// expected sort keys, pages and values are worked out from these fields, so a number changed here
// changes what the tests must expect. The line holding only a bar and 0.2 gives Rapid a second
// entry, the one for level 2.
constexpr const char* Catalog = R"(@PlayerGuns Weapon_Cheap
ItemID=1
Slot=3
Tier=2
Rank=1
LevelToOpen=2
Price=500
Currency=COINS
Rapid=0.25
|0.2
AmmoClip=30
AmmoMax=90
Damage=10
CoefShopDamage=1
Distance=3
@PlayerGuns Weapon_Far
ItemID=2
Slot=4
Price=900
Distance=3.5
Rapid=0.5
Damage=20
@PlayerGuns Weapon_NoSlot
ItemID=3
Price=100
@Emotions Emotion_1
id=1
LevelToOpen=3
@Emotions Emotion_Hidden
id=2
Rank=-1
@Skins Skin_4
id=4
LevelToOpen=1
@Health Health_Small
ItemID=5
IncreaseHealth=0.25
LevelToOpen=1
Slot=6
@Consumables Consumable_5
ItemID=5
type=Health
id=Health_Small
)";

class ShopCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Init runs on the loaded document, so the load comes first; if it fails, the fatal assertion
    // skips the test body, while TearDown still runs.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(Catalog)));
    Data::GameData::Init();
  }
  void TearDown() override {
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
  }

  static std::shared_ptr<ShopItem> Find(Category category, const std::string& id) {
    for (const auto& item : *ItemLoader::GetItemList(category))
      if (item->ItemId == id) return item;
    return nullptr;
  }
  // Gives a pointer into the caller's vector, so the vector has to outlive it. Null means that no
  // row has this key, which the tests also use to prove a row absent.
  static const InfoParameterData* Row(const std::vector<InfoParameterData>& rows, const std::string& key) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.LocalizationKey == key; });
    return found == rows.end() ? nullptr : &*found;
  }
};

TEST_F(ShopCatalogTest, EachCategoryIsBuiltOnceAndSharedByEveryReader) {
  const auto guns = ItemLoader::GetItemList(Category::Guns);
  // Weapon_NoSlot is counted too: a gun without a slot stays in the list.
  ASSERT_EQ(guns->size(), 3u);
  (*guns)[0]->SlotSortingName = "changed by the menu";
  EXPECT_EQ(ItemLoader::GetItemList(Category::Guns), guns) << "the same list object";
  EXPECT_EQ((*ItemLoader::GetItemList(Category::Guns))[0]->SlotSortingName, "changed by the menu");

  // An unknown category: a new empty list each time, never kept.
  const auto unknown = ItemLoader::GetItemList(static_cast<Category>(42));
  EXPECT_TRUE(unknown->empty());
  // The first empty list is still held here, so the second can't reuse its address and the
  // comparison means something.
  EXPECT_NE(ItemLoader::GetItemList(static_cast<Category>(42)), unknown);
}

TEST_F(ShopCatalogTest, ItemsCarryTheirPageSortKeyAndKind) {
  const auto cheap = Find(Category::Guns, "Weapon_Cheap");
  ASSERT_TRUE(cheap);
  // rfind with position 0 tests only the start of the key. The price part is 10000 - 500 = 9500,
  // so in ascending text order a price of 900 (9100) would come before it.
  EXPECT_EQ(cheap->SlotSortingName.rfind("02/1/COINS/9500/", 0), 0u) << cheap->SlotSortingName;
  EXPECT_EQ(cheap->ShopCategory, "3");
  EXPECT_EQ(cheap->OpenLevel, 2);
  EXPECT_EQ(cheap->ResourcePath, "Weapons_Items/Weapon_Cheap");
  EXPECT_EQ(cheap->Type, PrizeType::GUN);
  // No "Slot": the store's text for a missing field, no page of the shop, so never listed.
  const std::string page = Find(Category::Guns, "Weapon_NoSlot")->ShopCategory;
  for (const char* shown : {"1", "2", "3", "4", "5"}) EXPECT_NE(page, shown);

  EXPECT_TRUE(Find(Category::Hero, "Emotion_1"));
  EXPECT_FALSE(Find(Category::Hero, "Emotion_Hidden")) << "rank -1 is never listed";
  EXPECT_EQ(Find(Category::Hero, "Emotion_1")->SlotSortingName, "03/Emotion_1");
  // The middle part counts down from 10000 by the id: 10000 - 4 = 9996.
  EXPECT_EQ(Find(Category::Hero, "Skin_4")->SlotSortingName, "1/9996/Skin_4");
  EXPECT_EQ(Find(Category::Hero, "Skin_4")->ShopCategory, "1");

  // The item goes by the name of its Health record, not by Consumable_5, the entry that points to
  // it.
  const auto health = Find(Category::Consumable, "Health_Small");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->Type, PrizeType::HEALTH);
  EXPECT_EQ(health->ShopCategory, "6");
  EXPECT_EQ(health->SlotSortingName, "01/Health_Small");
}

TEST_F(ShopCatalogTest, SortKeysOfFreeAndPaidPrices) {
  EXPECT_EQ(ItemLoader::GetFormattedName(2, 1, Price(500, Currency::Coins()), "Gun"), "02/1/COINS/9500/Gun");
  // A free price leaves out the second argument, and its number is 10000 - 0.
  EXPECT_EQ(ItemLoader::GetFormattedName(3, 1, Price(0, Currency::Free()), "Gun"), "03/FREE/10000/Gun");
}

TEST_F(ShopCatalogTest, WeaponRowsFollowTheLevelAndTheRange) {
  const auto rows = InfoParameterData::GetUpgradeInfo("Weapon_Cheap", 1, PrizeType::GUN);
  ASSERT_TRUE(Row(rows, "Rapid"));
  // The row shows the inverse of the field: 1 / 0.25 = 4 at level 1, and 1 / 0.2 = 5 at level 2.
  EXPECT_EQ(Row(rows, "Rapid")->Value, "4");
  EXPECT_TRUE(Row(rows, "Rapid")->IsAvailableForShop());
  EXPECT_FALSE(Row(rows, "Rapid")->IsAvailableForUpgrade());
  EXPECT_EQ(InfoParameterData::GetUpgradeInfo("Weapon_Cheap", 2, PrizeType::GUN)[0].Value, "5");
  EXPECT_EQ(Row(rows, "0794")->Value, "30");
  EXPECT_EQ(Row(rows, "0795")->Value, "90");
  EXPECT_FALSE(Row(rows, "0794")->IsAvailableForShop());
  EXPECT_FALSE(Row(rows, "0845")) << "a range of 3 has no row";
  ASSERT_TRUE(Row(rows, "Power"));
  EXPECT_TRUE(Row(rows, "Power")->SpecialBackground);
  EXPECT_TRUE(Row(rows, "Power")->IsAvailableForUpgrade());

  const auto far = InfoParameterData::GetUpgradeInfo("Weapon_Far", 1, PrizeType::GUN);
  ASSERT_TRUE(Row(far, "0845"));
  EXPECT_EQ(Row(far, "0845")->Value, "3.5");
  EXPECT_TRUE(Row(far, "0845")->IsAvailableForShop());
  EXPECT_FALSE(Row(far, "0845")->IsAvailableForUpgrade());
}

TEST_F(ShopCatalogTest, ConsumableRowsAndKindsWithoutRows) {
  const auto rows = InfoParameterData::GetUpgradeInfo("Health_Small", 1, PrizeType::HEALTH);
  ASSERT_EQ(rows.size(), 2u) << "a health-only pack: the owned amount and the health";
  EXPECT_EQ(rows[0].LocalizationKey, "0934");
  EXPECT_EQ(rows[0].Value, "0");
  EXPECT_EQ(rows[1].LocalizationKey, "1017");
  // IncreaseHealth 0.25 is shown as a percentage, 0.25 * 100 = 25, with the sign kept apart in
  // SpecialSymbol.
  EXPECT_EQ(rows[1].Value, "25");
  EXPECT_EQ(rows[1].SpecialSymbol, "%");
  // Every other kind warns and gives no rows (no failure).
  for (PrizeType kind : {PrizeType::BUILD_ELEMENT, PrizeType::NONE, PrizeType::SKIN, PrizeType::GOLD}) {
    // The id names a real gun, so the empty result comes from the kind and not from a missing
    // item.
    EXPECT_TRUE(InfoParameterData::GetUpgradeInfo("Weapon_Cheap", 1, kind).empty());
  }
}

TEST_F(ShopCatalogTest, ARowShowsItsDifferenceOnlyWhenThereIsOne) {
  platform::GameObject* row = platform::GameObject::Create("Row");
  auto* slot = row->AddComponent<InfoParameterSlot>();
  const auto label = [&](const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->GetTransform().SetParent(&row->GetTransform(), false);
    return platform::Ref<platform::UILabel>(object->AddComponent<platform::UILabel>());
  };
  slot->KeyLabel = label("Key");
  slot->ValueLabel = label("Value");
  slot->additionalValueLabel = label("More");
  // The third argument is the difference and the last is the symbol, which is put after the value:
  // 25 and % give 25%.
  slot->SetData("Damage", "25", "0", "%");
  EXPECT_EQ(slot->ValueLabel->Text(), "25%");
  EXPECT_FALSE(slot->additionalValueLabel->GetGameObject().ActiveSelf()) << "\"0\" hides the difference";
  slot->SetAdditionalData("-1", "%");
  EXPECT_TRUE(slot->additionalValueLabel->GetGameObject().ActiveSelf());
  EXPECT_EQ(slot->additionalValueLabel->Text(), "-1%");
}

}  // namespace
