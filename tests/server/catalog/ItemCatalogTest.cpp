/*
 * Builds the item catalog from a short document held in the code and checks how tables are filled,
 * searched, rebuilt and reset. The fixture loads the document into the shared store and then calls
 * GameData::Init, which turns the records into typed tables; the order matters, since Init reads
 * whatever the store holds at that moment. Tests then look items up by key, by 16-bit id or by a
 * condition. Store and tables are shared by all tests, so those that load another document must
 * call Init again to see it. The bonus test works without the fixture and loads a document of its
 * own for each case.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CoreReset.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/support/CleanRun.h"

namespace {

using Data::GameData;
using ::testing::ElementsAre;

// A line "@Schema Key" opens a record, "Field=value" adds a field, and a line starting with "|"
// adds one more entry to the field before it, so Damage here has the levels 30 and 40. Several
// records are odd on purpose: two guns share id 23, one id is too large for 16 bits, and some
// types are missing or in the wrong case. The tests rely on the order and number of the records,
// so an added one changes their expectations.
const char* const kDocument =
    "@PlayerGuns Weapon_23\n"
    "ItemID=23\n"
    "Damage=30\n"
    "|40\n"
    "Rapid=0.1\n"
    "|0.2\n"
    "AmmoClip=30\n"
    "AmmoMax=120\n"
    "Distance=80\n"
    "CoefShopDamage=2\n"
    "@PlayerGuns Weapon_7\n"
    "ItemID=7\n"
    "@PlayerGuns Weapon_23b\n"
    "ItemID=23\n"
    "@PlayerGuns Weapon_Big\n"
    "ItemID=40000\n"
    "@BR_Guns BR_Weapon_82\n"
    "ItemID=82\n"
    "Damage=30\n"
    "Rapid=0.1\n"
    "@Armor Head_Speedy\n"
    "ItemID=0\n"
    "SetName=Speedy\n"
    "Type=Head\n"
    "AP=10\n"
    "|12\n"
    "Bonus=HP_0.2\n"
    "LevelToOpen=3\n"
    "@Armor Body_Speedy\n"
    "ItemID=1\n"
    "SetName=Speedy\n"
    "Type=None\n"
    "Bonus=SPEED_0.1\n"
    "@Armor Arms_Speedy\n"
    "ItemID=2\n"
    "SetName=Speedy\n"
    "Bonus=NONE_0\n"
    "@ArmorSets Speedy\n"
    "ID=1\n"
    "LocKey=armorset.speedy\n"
    "Perk=107\n"
    "BonusHalf=2\n"
    "BonusFull=4\n"
    "@Consumables Consumable_1\n"
    "ItemID=1\n"
    "type=Grenades\n"
    "id=Weapon_260\n"
    "@Consumables Consumable_2\n"
    "ItemID=2\n"
    "type=Health\n"
    "id=First-aid_1\n"
    "@Consumables Consumable_3\n"
    "ItemID=3\n"
    "type=health\n"
    "@Grenades Weapon_260\n"
    "ItemID=260\n"
    "Damage=80\n"
    "|90\n"
    "RapidDamage=0.5\n"
    "WaitTime=2.5\n"
    "LocalizationKey=grenade.1\n"
    "Slot=1\n"
    "@Health First-aid_1\n"
    "ItemID=1\n"
    "IncreaseHealth=0.25\n"
    "IncreaseArmor=0.1\n"
    "@ChatCustomization Sticker_1_1\n"
    "ItemID=1\n"
    "SetID=1\n"
    "Type=Sticker\n"
    "PackInfo=chat_stickers_1\n"
    "@ChatCustomization TextStyle_4_1\n"
    "ItemID=2\n"
    "SetID=4\n"
    "Type=TextColor\n"
    "Colors=1E90FF\n"
    "|[9FF1FFFF]\n"
    "|[FFFFFFFF]\n"
    "@ChatCustomization Untyped\n"
    "ItemID=3\n"
    "@Skins skin1\n"
    "id=1\n"
    "LevelToOpen=2\n"
    "@CustomSkins CustomSkin1\n"
    "id=1\n"
    "LevelToOpen=4\n"
    "@Suits Suits6\n"
    "id=6\n"
    "Name=Suit6\n"
    "Rank=2\n"
    "@Emotions Emotion13\n"
    "id=13\n"
    "LevelToOpen=13\n"
    "Rank=3\n";

class ItemCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kDocument)));
    GameData::Init();
  }
  // Empties the store only. The records in the tables are replaced by the next Init.
  void TearDown() override {
    platform::ResetSharedGameData();
  }
};

template <typename T>
std::vector<std::string> KeysOf(const Data::Core::Storage<T>& table) {
  std::vector<std::string> keys;
  for (const auto& item : table.Items()) keys.push_back(item->Key);
  return keys;
}

TEST_F(ItemCatalogTest, TablesListTheirSchemaInStoreOrder) {
  // Neither sorted by key nor by id: Weapon_7 stands between the two records with id 23, exactly
  // as in the document.
  EXPECT_THAT(KeysOf(GameData::Weapons), ElementsAre("Weapon_23", "Weapon_7", "Weapon_23b", "Weapon_Big"));
  EXPECT_THAT(KeysOf(GameData::WeaponsBR), ElementsAre("BR_Weapon_82"));
  EXPECT_THAT(KeysOf(GameData::Armor), ElementsAre("Head_Speedy", "Body_Speedy", "Arms_Speedy"));
  // The document has no record of this schema. The table is still marked as initialized, which
  // tells an empty table from one that was never built.
  EXPECT_EQ(GameData::ArmorBR.Count(), 0u);
  EXPECT_TRUE(GameData::ArmorBR.IsInitialized());
  EXPECT_EQ(GameData::Consumables.Count(), 3u);
  EXPECT_EQ(GameData::Emotions.TableName(), "Emotions");
}

TEST_F(ItemCatalogTest, LookupsReturnTheFirstMatch) {
  // The explicit int16_t selects the lookup by id; the text overload searches by key.
  ASSERT_NE(GameData::Weapons.Get(int16_t{23}), nullptr);
  // Two records with id 23: the one the store lists first.
  EXPECT_EQ(GameData::Weapons[int16_t{23}]->Key, "Weapon_23");
  EXPECT_EQ(GameData::Weapons["Weapon_7"]->Id.Value, 7);
  // Keys are matched with their case.
  EXPECT_EQ(GameData::Weapons.Get("weapon_7"), nullptr);
  // An id of 40000 does not fit 16 bits and reads 0.
  EXPECT_EQ(GameData::Weapons["Weapon_Big"]->Id.Value, 0);

  // The condition is tried in table order and the first hit wins. Weapon_7 has no Damage line, so
  // its level 1 damage reads 0 and would not qualify.
  auto byTest = GameData::Weapons.Get([](const auto& weapon) { return weapon.Damage[1] > 0.0f; });
  ASSERT_NE(byTest, nullptr);
  EXPECT_EQ(byTest->Key, "Weapon_23");

  Data::Core::Storage<Data::Items::Weapons::WeaponZKItem>::ItemPtr found;
  // Looking up by key reaches the second record with id 23, which a lookup by that id never
  // returns.
  EXPECT_TRUE(GameData::Weapons.TryGet("Weapon_23b", found));
  EXPECT_EQ(found->Id.Value, 23);
  EXPECT_FALSE(GameData::Weapons.TryGet(int16_t{99}, found));
  // A failed TryGet clears the output, which still held Weapon_23b from the call before, so a
  // caller cannot go on with an old item by mistake.
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(GameData::Weapons.TryGet([](const auto&) { return false; }, found));
}

TEST_F(ItemCatalogTest, ASecondInitBuildsFreshRecordsAndKeepsHandedOutOnes) {
  // Both the item and the list are taken before the second Init, to show that a rebuild leaves
  // alone what callers already hold.
  auto before = GameData::Weapons["Weapon_23"];
  auto walk = GameData::Weapons.Items();
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view("@PlayerGuns Weapon_23\nItemID=23\nDamage=99\n")));
  GameData::Init();
  auto after = GameData::Weapons["Weapon_23"];
  // The pointers differ, so Init makes new records instead of writing into the old ones. That is
  // why the old gun still reads 30 while the new one reads 99.
  EXPECT_NE(before, after);
  EXPECT_FLOAT_EQ(before->Damage[1], 30.0f);
  EXPECT_FLOAT_EQ(after->Damage[1], 99.0f);
  EXPECT_EQ(walk.size(), 4u);
  EXPECT_EQ(GameData::Weapons.Count(), 1u);
  // The second document has no armor, and the table ends up empty instead of keeping the three
  // pieces from before.
  EXPECT_EQ(GameData::Armor.Count(), 0u);
}

// A table's lists live with its records; a copy of a record must keep its own.
TEST_F(ItemCatalogTest, ACopyOfARecordKeepsItsListsAfterItsTableIsGone) {
  // Copy construction and copy assignment are tried separately, because each has to give the
  // target its own lists.
  Data::Items::Weapons::WeaponZKItem copy = *GameData::Weapons["Weapon_23"];
  Data::Items::Weapons::WeaponZKItem assigned;
  assigned = *GameData::Weapons["Weapon_7"];
  // Drops the tables and then the store, so a copy that still pointed into either would no longer
  // read its values below.
  GameData::ResetForTests();
  platform::ResetSharedGameData();
  EXPECT_THAT(copy.Damage.Values(), ElementsAre(30.0f, 40.0f));
  EXPECT_THAT(copy.Rapid.Values(), ElementsAre(0.1f, 0.2f));
  EXPECT_FLOAT_EQ(copy.Damage[2], 40.0f);
  // Weapon_7 has no Damage field, and a missing list reads as one entry of 0, not as an empty
  // list.
  EXPECT_THAT(assigned.Damage.Values(), ElementsAre(0.0f));
  EXPECT_EQ(assigned.Key, "Weapon_7");
}

TEST_F(ItemCatalogTest, NothingIsFoundBeforeInitOrAfterAReset) {
  // Undoes the Init made in SetUp. Lookups on a table that is not built give null and an empty
  // list, so callers need no separate check before they search.
  CoreReset::ResetAll();
  EXPECT_FALSE(GameData::Weapons.IsInitialized());
  EXPECT_EQ(GameData::Weapons.Get("Weapon_23"), nullptr);
  EXPECT_TRUE(GameData::Weapons.Items().empty());
}

TEST_F(ItemCatalogTest, ARecordReadByKeyMatchesTheTableOneAndAnUnknownKeyReadsDefaults) {
  Data::Items::Weapons::WeaponZKItem weapon;
  // Reads a single record straight from the store, without a table. The second argument names the
  // field that holds the id.
  weapon.Init("Weapon_23", storage::GDE::ITEM_ID);
  EXPECT_EQ(weapon.Id.Value, 23);
  EXPECT_EQ(weapon.GetDpsForShop(1), GameData::Weapons["Weapon_23"]->GetDpsForShop(1));

  // Starts just before the unknown record is read, since reading its missing bonus is what has to
  // be logged.
  platform::LogCapture log;
  Data::Items::Armors::ArmorZKItem unknown;
  unknown.Init("Head_Nobody", storage::GDE::ITEM_ID);
  EXPECT_EQ(unknown.Key, "Head_Nobody");
  EXPECT_EQ(unknown.Id.Value, 0);
  EXPECT_EQ(unknown.SetName.Value, "none");
  // A missing type falls back to the enum value 0, which is Head and not None. An unknown key
  // therefore looks like a head piece, and the slot alone does not show that a record was found.
  EXPECT_EQ(unknown.SlotType.Value, ArmorSlotType::Head);
  EXPECT_EQ(unknown.ArmorPoints[3], 0);
  EXPECT_EQ(unknown.Bonus.Type, ArmorBonusType::NONE);
  EXPECT_TRUE(log.Contains("is not a bonus"));
}

TEST_F(ItemCatalogTest, WeaponRatings) {
  auto weapon = GameData::Weapons["Weapon_23"];
  // The rating is damage divided by Rapid: 30 / 0.1 = 300 at level 1 and 40 / 0.2 = 200 at level
  // 2. GetRealRapid is the inverse of Rapid, 1 / 0.1 = 10.
  EXPECT_EQ(weapon->GetDps(1), 300);
  EXPECT_FLOAT_EQ(weapon->GetRealRapid(1), 10.0f);
  EXPECT_EQ(weapon->GetPower(1), 100);
  // The shop figure multiplies by CoefShopDamage: 300 * 2 = 600.
  EXPECT_EQ(weapon->GetDpsForShop(1), 600);
  EXPECT_EQ(weapon->GetDps(2), 200);
  EXPECT_EQ(weapon->GetDps(5), 200);  // beyond the list: the last level
  EXPECT_EQ(weapon->AmmoInClip[1], 30);
  EXPECT_EQ(weapon->AmmoAtStart[1], 0);
  EXPECT_FLOAT_EQ(weapon->Distance.Value, 80.0f);
  // Battle royale guns take a divisor from the caller instead: 300 / 2 = 150.
  EXPECT_EQ(GameData::WeaponsBR["BR_Weapon_82"]->GetDpsForShop(1, 2.0f), 150);
}

TEST_F(ItemCatalogTest, ArmorPiecesAndSets) {
  auto head = GameData::Armor["Head_Speedy"];
  EXPECT_EQ(head->SetName.Value, "Speedy");
  EXPECT_EQ(head->SlotType.Value, ArmorSlotType::Head);
  EXPECT_EQ(head->ArmorPoints[2], 12);
  EXPECT_EQ(head->LevelToOpen.Value, 3);
  // The text HP_0.2 is split at the underscore into the bonus type and its coefficient.
  EXPECT_EQ(head->Bonus.Type, ArmorBonusType::HP);
  EXPECT_FLOAT_EQ(head->Bonus.Coefficient, 0.2f);
  EXPECT_EQ(head->Bonus.LocalizationKey, "0682");
  // This record spells out "Type=None", which differs from leaving the field out, as the next
  // piece does.
  EXPECT_EQ(GameData::Armor["Body_Speedy"]->SlotType.Value, ArmorSlotType::None);
  EXPECT_EQ(GameData::Armor["Body_Speedy"]->Bonus.LocalizationKey, "0683");
  // No "Type": the slot of value 0.
  EXPECT_EQ(GameData::Armor["Arms_Speedy"]->SlotType.Value, ArmorSlotType::Head);
  EXPECT_EQ(GameData::Armor["Arms_Speedy"]->Bonus.Type, ArmorBonusType::NONE);

  auto set = GameData::ArmorSet["Speedy"];
  EXPECT_EQ(set->Id.Value, 1);
  EXPECT_EQ(set->LocKey.Value, "armorset.speedy");
  // The document gives the perk as the number 107, which is converted to the enum value.
  EXPECT_EQ(set->PerkType.Value, Perk::Type::ForTheArmor);
  EXPECT_EQ(set->BonusHalf.Value, 2);
  EXPECT_EQ(set->BonusFull.Value, 4);
}

TEST_F(ItemCatalogTest, ConsumablesChatAndCosmetics) {
  EXPECT_EQ(GameData::Consumables[int16_t{1}]->Type.Value, ConsumableType::Grenades);
  // WeaponKey comes from the field "id", while the number used for the lookup comes from ItemID.
  EXPECT_EQ(GameData::Consumables[int16_t{1}]->WeaponKey.Value, "Weapon_260");
  EXPECT_EQ(GameData::Consumables[int16_t{2}]->Type.Value, ConsumableType::Health);
  EXPECT_EQ(GameData::Consumables[int16_t{3}]->Type.Value, ConsumableType::Grenades);  // "health": no match
  EXPECT_EQ(GameData::Consumables[int16_t{3}]->WeaponKey.Value, "none");

  auto grenade = GameData::Grenades["Weapon_260"];
  EXPECT_FLOAT_EQ(grenade->Damage[2], 90.0f);
  EXPECT_FLOAT_EQ(grenade->RapidDamage.Value, 0.5f);
  EXPECT_EQ(grenade->LocalizationKey.Value, "grenade.1");
  EXPECT_EQ(grenade->Slot.Value, 1);
  EXPECT_FLOAT_EQ(GameData::Health["First-aid_1"]->IncreaseHealth.Value, 0.25f);

  EXPECT_EQ(GameData::ChatCustomization["Sticker_1_1"]->Type.Value, ChatCustomizationType::Sticker);
  auto style = GameData::ChatCustomization["TextStyle_4_1"];
  EXPECT_EQ(style->Type.Value, ChatCustomizationType::TextColor);
  EXPECT_EQ(style->SetId.Value, 4);
  // Colors count from 0, unlike the damage levels. The entries stay as written, with or without
  // brackets.
  EXPECT_EQ(style->Colors[0], "1E90FF");
  EXPECT_EQ(style->Colors[2], "[FFFFFFFF]");
  // Without a Type line the value is 0, the same fallback as for armor slots.
  EXPECT_EQ(static_cast<int>(GameData::ChatCustomization["Untyped"]->Type.Value), 0);

  EXPECT_EQ(GameData::Skins["skin1"]->LevelToOpen.Value, 2);
  EXPECT_EQ(GameData::SkinsCustom[int16_t{1}]->LevelToOpen.Value, 4);
  EXPECT_EQ(GameData::Suits["Suits6"]->Name.Value, "Suit6");
  EXPECT_EQ(GameData::Suits["Suits6"]->Rank.Value, 2);
  // The suit has no LevelToOpen line, and a missing number reads 0.
  EXPECT_EQ(GameData::Suits["Suits6"]->LevelToOpen.Value, 0);
  EXPECT_EQ(GameData::Emotions[int16_t{13}]->Rank.Value, 3);
}

// A bad bonus costs only that record's bonus: the rest of the catalog still builds.
TEST(ArmorBonusTest, AMissingOrMalformedBonusIsLoggedAndGivesNoBonus) {
  struct Case {
    const char* field;  // nullptr: no "Bonus" line
    ArmorBonusType type;
    float coefficient;
    bool logged;
  };
  // NONE_0 gives the same result as the bad texts but is well formed, so it must not be logged.
  // The rest covers a missing or empty field, a missing half, a type in the wrong case, given as a
  // number or unknown, and a coefficient that is no finite number or has a second underscore.
  const std::vector<Case> cases = {
      {"HP_0.15", ArmorBonusType::HP, 0.15f, false},
      {"SPEED_0.1", ArmorBonusType::SPEED, 0.1f, false},
      {"NONE_0", ArmorBonusType::NONE, 0.0f, false},
      {nullptr, ArmorBonusType::NONE, 0.0f, true},
      {"", ArmorBonusType::NONE, 0.0f, true},
      {"HP", ArmorBonusType::NONE, 0.0f, true},
      {"HP_", ArmorBonusType::NONE, 0.0f, true},
      {"hp_0.2", ArmorBonusType::NONE, 0.0f, true},
      {"1_0.2", ArmorBonusType::NONE, 0.0f, true},
      {"ARMOR_0.2", ArmorBonusType::NONE, 0.0f, true},
      {"HP_abc", ArmorBonusType::NONE, 0.0f, true},
      {"HP_0.1_2", ArmorBonusType::NONE, 0.0f, true},
      {"HP_NaN", ArmorBonusType::NONE, 0.0f, true},
  };
  for (const Case& c : cases) {
    std::string document = "@Armor Head_A\nItemID=1\nSetName=A\n";
    // The null case leaves the line out, while the empty text writes "Bonus=" with nothing behind
    // it.
    if (c.field) document += std::string("Bonus=") + c.field + "\n";
    document += "@Armor Body_A\nItemID=2\nBonus=HP_0.3\n";
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(document)));
    // A new capture for each case, opened before Init because the bonuses are read there. Lines
    // from an earlier case cannot satisfy the check.
    platform::LogCapture log;
    GameData::Init();
    const std::string label = c.field ? c.field : "(missing)";
    ASSERT_EQ(GameData::Armor.Count(), 2u) << label;
    auto head = GameData::Armor["Head_A"];
    EXPECT_EQ(head->Bonus.Type, c.type) << label;
    EXPECT_FLOAT_EQ(head->Bonus.Coefficient, c.coefficient) << label;
    EXPECT_EQ(head->Bonus.LocalizationKey, Data::Items::Armors::ArmorBonus::GetLocalizationKey(c.type)) << label;
    // The logged line has to name the record, so that the bad entry can be found in a large
    // document.
    EXPECT_EQ(log.Contains("Head_A"), c.logged) << label;
    // The good record comes after the bad one, so this shows that building went on past the
    // failure.
    EXPECT_EQ(GameData::Armor["Body_A"]->Bonus.Type, ArmorBonusType::HP) << label;
    EXPECT_EQ(head->SetName.Value, "A") << label;
  }
  // There is no fixture here to empty the store after the last case.
  platform::ResetSharedGameData();
}

}  // namespace
