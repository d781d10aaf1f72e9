// The shipped game-data document (assets/gamedata/GameData.txt) is the data of every later
// test and of the main job: it must load without a complaint and hang together.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "match/BlueprintController.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/data/NumberText.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "rewards/PrizeType.h"
#include "rooms/SkinResources.h"
#include "server/storage.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/support/CleanRun.h"

namespace {

using Data::GameData;

// Opens in binary mode, so line ends reach the parser as they are stored. A file that cannot be
// opened gives an empty string and no error here; SetUp turns that into a failure with a readable
// message.
std::string ReadAsset() {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Keeps empty parts: "4,,5" gives three and an empty text gives one empty part, so the result is
// never an empty vector. Callers that allow a missing value must test for it before they split.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Copies each key into a string of its own, so the result stays usable however long the store's
// views live.
std::vector<std::string> KeysOf(std::string_view schema) {
  std::vector<std::string> keys;
  for (std::string_view key : platform::SharedGameData().Keys(schema)) keys.emplace_back(key);
  return keys;
}

// The pointer is tested before the schema, so an unknown key gives false instead of a null access.
// A key that exists under another schema gives false as well, which makes this stricter than a
// plain Find.
bool InSchema(std::string_view key, std::string_view schema) {
  const platform::GameDataRecord* record = platform::SharedGameData().Find(key);
  return record && record->Schema() == schema;
}

// The load comes before GameData::Init, because Init fills the typed tables from the shared store.
// A failed ASSERT in SetUp makes the framework skip the test body, so no test runs against a
// missing or rejected document.
class GameDataAssetTest : public ::testing::Test {
 protected:
  // Loaded for each test: every test starts from a clean run, the catalog included.
  void SetUp() override {
    std::string document = ReadAsset();
    ASSERT_FALSE(document.empty()) << "assets/gamedata/GameData.txt is missing";
    // Starts before the load, so that complaints from both parsing the document and building the
    // tables are collected.
    platform::LogCapture log;
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(document)));
    GameData::Init();
    initLog = log.Lines();
  }

  // Copied at the end of SetUp, so it holds what was logged while loading and building, and
  // nothing that a test body causes later.
  std::vector<platform::LogLine> initLog;
};

// Compares the id each typed record holds with the same field read again through PropManager, and
// requires ids to be unique within the table. The set is local to one call, so two different
// tables may share an id. The idField passed in must be the one the table takes its ids from.
template <typename T>
void ExpectIdsUniqueAndWritten(const Data::Core::Storage<T>& table, std::string_view idField) {
  // Without this check an empty table would pass, since the loop below would have nothing to
  // compare.
  EXPECT_GT(table.Count(), 0u) << table.TableName();
  std::set<int> ids;
  for (const auto& item : table.Items()) {
    // An id that did not fit 16 bits would read 0 here and differ from the text.
    EXPECT_EQ(item->Id.Value, PropManager::GetItemInt(item->Key, idField)) << item->Key;
    // The second member of insert's result is false when the value was already in the set, so the
    // failure names the later of two records with one id.
    EXPECT_TRUE(ids.insert(item->Id.Value).second) << table.TableName() << ": id of " << item->Key << " repeats";
  }
}

TEST_F(GameDataAssetTest, LoadsAndBuildsTheCatalogWithoutAComplaint) {
  // ADD_FAILURE does not stop the test, so one run lists every complaint and still checks the ids.
  for (const auto& line : initLog) ADD_FAILURE() << "logged while loading: " << line.text;
  // The tables take their ids from differently named fields: ITEM_ID for most of the gear, ID for
  // the armor sets and ID_SMALL for the skins, suits and emotions.
  ExpectIdsUniqueAndWritten(GameData::Weapons, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::WeaponsBR, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::Armor, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::ArmorBR, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::ArmorSet, storage::GDE::ID);
  ExpectIdsUniqueAndWritten(GameData::Consumables, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::Health, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::Grenades, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::ChatCustomization, storage::GDE::ITEM_ID);
  ExpectIdsUniqueAndWritten(GameData::Skins, storage::GDE::ID_SMALL);
  ExpectIdsUniqueAndWritten(GameData::SkinsCustom, storage::GDE::ID_SMALL);
  ExpectIdsUniqueAndWritten(GameData::Suits, storage::GDE::ID_SMALL);
  ExpectIdsUniqueAndWritten(GameData::Emotions, storage::GDE::ID_SMALL);
}

// Every gun has every per-level field with one line per upgrade level, and figures that make
// the ratings meaningful.
void ExpectWeaponComplete(const Data::Items::Weapons::WeaponItem& weapon, size_t levels) {
  // These lists are checked as raw text because the typed parameters hide gaps: a level past the
  // end of a list reads its last entry, and an entry that is no number reads 0. With 5 levels and
  // only 4 damage lines, weapon.Damage[5] would still give a positive figure, and only the line
  // count shows the hole.
  for (const char* field : {storage::GDE::DAMAGE, storage::GDE::RAPID, storage::GDE::AMMO_CLIP,
                            storage::GDE::AMMO_AT_START, storage::GDE::AMMO_MAX, storage::GDE::SPREAD,
                            storage::GDE::SPREAD_IN_SCOPE}) {
    std::vector<std::string> lines = PropManager::GetItemStringArray(weapon.Key, field);
    EXPECT_EQ(lines.size(), levels) << weapon.Key << " " << field;
    for (const std::string& line : lines) {
      EXPECT_TRUE(platform::NumberText::ParseFloat(line, false).has_value()) << weapon.Key << " " << field << " " << line;
    }
  }
  // Levels count from 1, as the level parameters do, so the last one equals the number of lines.
  // Rapid is the divisor in the rating (damage 30 at 0.1 gives 300), hence it has to be above zero
  // at every level.
  for (int level = 1; level <= static_cast<int>(levels); ++level) {
    EXPECT_GT(weapon.Rapid[level], 0.0f) << weapon.Key;
    EXPECT_GT(weapon.Damage[level], 0.0f) << weapon.Key;
    EXPECT_GT(weapon.AmmoInClip[level], 0) << weapon.Key;
    EXPECT_GE(weapon.AmmoMax[level], weapon.AmmoInClip[level]) << weapon.Key;
    EXPECT_GT(weapon.GetDps(level), 0) << weapon.Key;
  }
  EXPECT_GT(weapon.Distance.Value, 0.0f) << weapon.Key;
  // The text "none" stands for no value, so a field that holds it counts as not filled in.
  EXPECT_NE(PropManager::GetItemString(weapon.Key, "type"), "none") << weapon.Key;
  EXPECT_NE(PropManager::GetItemString(weapon.Key, storage::GDE::ANIMATION_DEATH), "none") << weapon.Key;
}

TEST_F(GameDataAssetTest, GunsHaveEveryPerLevelFieldAndEveryGunTypeIsThere) {
  std::set<std::string> types;
  for (const auto& weapon : GameData::Weapons.Items()) {
    // The number of upgrade prices sets the level count for the whole gun. A gun with 5 prices
    // needs 5 upgrade levels and 5 lines in each field that ExpectWeaponComplete looks at.
    const size_t levels = PropManager::GetItemStringArray(weapon->Key, storage::GDE::UPGRADE_PRICES).size();
    EXPECT_GE(levels, 2u) << weapon->Key;
    EXPECT_EQ(PropManager::GetItemStringArray(weapon->Key, storage::GDE::UPGRADE_LEVELS).size(), levels) << weapon->Key;
    ExpectWeaponComplete(*weapon, levels);
    EXPECT_GE(weapon->CoefShopDamage.Value, 1) << weapon->Key;
    const int slot = PropManager::GetItemInt(weapon->Key, storage::GDE::SLOT);
    EXPECT_TRUE(slot >= 1 && slot <= 5) << weapon->Key;
    // Compares two conditions, so it works both ways: a melee weapon outside slot 2 fails, and so
    // does any other type inside it.
    EXPECT_EQ(slot == 2, PropManager::GetItemString(weapon->Key, "type") == "Melee") << weapon->Key;
    types.insert(PropManager::GetItemString(weapon->Key, "type"));
  }
  // A superset check: each type listed here must occur on at least one gun, while further types in
  // the data are accepted.
  EXPECT_THAT(types, ::testing::IsSupersetOf({"Gun", "Shotgun", "Melee", "Flamethrower", "Bow", "RocketLauncher",
                                               "Beam", "Impulse"}));
  for (const auto& weapon : GameData::WeaponsBR.Items()) {
    // The level count comes from the gun's own damage list here, not from upgrade prices, so the
    // other per-level fields are measured against Damage.
    ExpectWeaponComplete(*weapon, PropManager::GetItemStringArray(weapon->Key, storage::GDE::DAMAGE).size());
    const int slot = PropManager::GetItemInt(weapon->Key, storage::GDE::SLOT);
    EXPECT_TRUE(slot >= 1 && slot <= 5) << weapon->Key;
    const int rank = PropManager::GetItemInt(weapon->Key, storage::GDE::RANK);
    EXPECT_TRUE(rank >= 1 && rank <= 5) << weapon->Key;
  }
  // The server's legacy weapon catalog names Weapon_0 .. Weapon_124.
  for (int n = 0; n <= 124; ++n) EXPECT_NE(GameData::Weapons["Weapon_" + std::to_string(n)], nullptr) << n;
}

TEST_F(GameDataAssetTest, BattleRoyaleItemsOpenTheFirstRankOfEverySlotAndCostResources) {
  // Gathers the (type, slot) pairs that have an item of level 1. The loops at the end of the test
  // need each expected pair to be present.
  std::set<std::pair<PrizeType, int>> opened;
  for (const BattleRoyale::Item& item : BlueprintController::Instance().MyItemsData()) {
    if (item.level == 1) opened.insert({item.type, item.slot});
    int cost = 0;
    // Adds up the item's cost over every resource type, so one type with a positive amount is
    // enough. A total of 0 is treated as a name without a recipe.
    for (int i = 0; i < BattleRoyaleResources::kTypeCount; ++i) {
      cost += BattleRoyaleResources::CostOf(item.name, static_cast<BattleRoyaleResources::ResourceType>(i));
    }
    EXPECT_GT(cost, 0) << item.name << " could never be crafted";
  }
  // Slots count from 0 in these items, while the Slot field of the gun records runs from 1 to 5.
  // The two ranges must not be mixed when either check is changed.
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(opened.count({PrizeType::GUN, slot})) << "gun slot " << slot;
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(opened.count({PrizeType::ARMOR, slot})) << "armor slot " << slot;
}

TEST_F(GameDataAssetTest, ArmorPiecesAndSetsReferenceEachOther) {
  // Filled while walking the pieces and read while walking the sets, so the loop over the pieces
  // has to come first.
  std::map<std::string, std::set<ArmorSlotType>> piecesOfSet;
  for (const auto& piece : GameData::Armor.Items()) {
    // Stops the test at the first piece with an unknown set, because the piece counts per set
    // below mean little once a reference is broken.
    ASSERT_NE(GameData::ArmorSet[piece->SetName.Value], nullptr) << piece->Key << " names set " << piece->SetName.Value;
    EXPECT_NE(piece->SlotType.Value, ArmorSlotType::None) << piece->Key;
    // Keys are slot word + "_" + set name, as the server's armor catalog names them.
    EXPECT_EQ(piece->Key, std::string(EnumNames<ArmorSlotType>::Name(piece->SlotType.Value)) + "_" + piece->SetName.Value);
    // The insert fails when a set already has a piece for this slot, for example two heads under
    // one set name.
    EXPECT_TRUE(piecesOfSet[piece->SetName.Value].insert(piece->SlotType.Value).second) << piece->Key;
    EXPECT_GT(piece->ArmorPoints[1], 0) << piece->Key;
  }
  for (const auto& set : GameData::ArmorSet.Items()) {
    // Indexing the map creates an empty entry for a set that no piece named, so such a set counts
    // 0 pieces and fails on the next line.
    const size_t pieces = piecesOfSet[set->Key].size();
    EXPECT_GE(pieces, 1u) << set->Key << " has no pieces";
    // Together these keep 1 <= BonusHalf <= BonusFull, with BonusFull equal to the number of
    // pieces found. A set of four pieces needs BonusFull=4 and a BonusHalf from 1 to 4; adding a
    // piece to the data therefore means raising BonusFull too.
    EXPECT_GE(set->BonusHalf.Value, 1) << set->Key;
    EXPECT_LE(set->BonusHalf.Value, set->BonusFull.Value) << set->Key;
    EXPECT_EQ(set->BonusFull.Value, static_cast<int>(pieces)) << set->Key;
    const auto perk = static_cast<int>(set->PerkType.Value);
    EXPECT_TRUE(perk == 0 || (perk >= 100 && perk <= 112)) << set->Key;
    // A perk number that names no perk would read as None: the text must agree.
    EXPECT_EQ(perk, PropManager::GetItemInt(set->Key, storage::GDE::PERK)) << set->Key;
  }
  // Battle royale pieces refer to the same set table but are not counted in piecesOfSet, so they
  // have no influence on the BonusFull check above. Their key pattern is not checked either.
  for (const auto& piece : GameData::ArmorBR.Items()) {
    EXPECT_NE(GameData::ArmorSet[piece->SetName.Value], nullptr) << piece->Key;
    EXPECT_NE(piece->SlotType.Value, ArmorSlotType::None) << piece->Key;
  }
}

TEST_F(GameDataAssetTest, EveryPerkHasItsRecord) {
  // Walks the enum's own list of names, so a perk added to the enum without a record in the data
  // fails here with no change to the test.
  for (const auto& entry : EnumNames<Perk::Type>::entries) {
    if (entry.value == Perk::Type::None) continue;
    // The key carries the perk's number, not its name: perk 107 needs the record ItemPerk_107.
    const std::string key = "ItemPerk_" + std::to_string(static_cast<int>(entry.value));
    EXPECT_NE(platform::SharedGameData().Find(key), nullptr) << key;
    EXPECT_GT(PropManager::GetItemFloat(key, "Value"), 0.0f) << key;
  }
}

TEST_F(GameDataAssetTest, ConsumablesStandForGrenadesAndKits) {
  // The ids 1 to 11 must be present without a gap, and the number in the key must equal the
  // record's id.
  for (int id = 1; id <= 11; ++id) {
    auto consumable = GameData::Consumables["Consumable_" + std::to_string(id)];
    ASSERT_NE(consumable, nullptr) << id;
    EXPECT_EQ(consumable->Id.Value, id);
    // The type decides which table WeaponKey points into. Every type other than Grenades is looked
    // up among the health kits, so a new consumable type would need a branch of its own.
    if (consumable->Type.Value == ConsumableType::Grenades) {
      EXPECT_NE(GameData::Grenades[consumable->WeaponKey.Value], nullptr) << consumable->Key;
    } else {
      EXPECT_NE(GameData::Health[consumable->WeaponKey.Value], nullptr) << consumable->Key;
    }
  }
  // Checks the opposite direction: each grenade must be named by some consumable. The lookup by
  // condition returns null when no record satisfies it.
  for (const auto& grenade : GameData::Grenades.Items()) {
    EXPECT_GT(grenade->Damage[1], 0.0f) << grenade->Key;
    EXPECT_GT(grenade->WaitTime.Value, 0.0f) << grenade->Key;
    EXPECT_NE(GameData::Consumables.Get([&](const auto& c) { return c.WeaponKey.Value == grenade->Key; }), nullptr)
        << grenade->Key << " is no consumable";
  }
  for (const auto& kit : GameData::Health.Items()) {
    EXPECT_GT(kit->IncreaseHealth.Value, 0.0f) << kit->Key;
    EXPECT_LE(kit->IncreaseHealth.Value, 1.0f) << kit->Key;  // a fraction of the maximum
    // Armor has only an upper bound, so a kit that restores health alone passes with 0.
    EXPECT_LE(kit->IncreaseArmor.Value, 1.0f) << kit->Key;
  }
}

TEST_F(GameDataAssetTest, CosmeticsAndChatItems) {
  // These numbered keys must exist without gaps; further skins in the table are accepted.
  for (int n = 1; n <= 34; ++n) EXPECT_NE(GameData::Skins["skin" + std::to_string(n)], nullptr) << n;
  for (int n = 1; n <= 5; ++n) EXPECT_NE(GameData::SkinsCustom["CustomSkin" + std::to_string(n)], nullptr) << n;
  for (const auto& suit : GameData::Suits.Items()) EXPECT_NE(suit->Name.Value, "none") << suit->Key;
  EXPECT_GT(GameData::Emotions.Count(), 0u);
  // The loop admits just two kinds, so the final size of 2 proves that both stickers and text
  // colors occur in the data.
  std::set<ChatCustomizationType> kinds;
  for (const auto& item : GameData::ChatCustomization.Items()) {
    kinds.insert(item->Type.Value);
    EXPECT_TRUE(item->Type.Value == ChatCustomizationType::Sticker || item->Type.Value == ChatCustomizationType::TextColor)
        << item->Key;
    EXPECT_NE(item->PackInfo.Value, "none") << item->Key;
    EXPECT_GT(item->SetId.Value, 0) << item->Key;
    // Only text colors need a color list, and it must have exactly three entries. Stickers are not
    // asked for one.
    if (item->Type.Value == ChatCustomizationType::TextColor) {
      EXPECT_EQ(item->Colors.Values().size(), 3u) << item->Key;
    }
  }
  EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(GameDataAssetTest, NamedItemKeysExist) {
  // Keys the client names in fixed lists (the marathon prizes, the story and the legacy catalogs).
  for (const char* key : {"Body_Simple", "Weapon_64", "Weapon_260", "Weapon_35", "Weapon_266", "First-aid_1", "skin18",
                          "Weapon_261", "First-aid_2", "Weapon_265", "Weapon_10", "Weapon_262", "Emotion2", "Weapon_263",
                          "First-aid_3", "Weapon_264", "Suits6", "Emotion13", "BR_Weapon_82", "BR_Weapon_260",
                          "HamsterAttack_1"}) {
    // Searches the whole store, not one table, since the list mixes guns, armor, kits, skins,
    // suits and emotions. It proves that the key exists, not that it sits under the expected
    // schema.
    EXPECT_NE(platform::SharedGameData().Find(key), nullptr) << key;
  }
}

TEST_F(GameDataAssetTest, MapsOfTheScenesHaveTheirFields) {
  // The mode numbers a map may list. A new mode has to be added here before a map can name it, or
  // the map fails.
  const std::set<int> modes = {0, -10, 4, 5, -3, -2, -5, -6, 6, 7, 50};
  for (const char* map : {storage::Scene::MAP_WONDERFUL_HOUSE, storage::Scene::MAP_FORT, storage::Scene::MAP_CLASH_BOYAN,
                          storage::Scene::MAP_LABORATORY, storage::Scene::MAP_TURBINE_MAP,
                          storage::Scene::MAP_POSTAPPOCALIPSE, storage::Scene::BATTLE_ROYALE, "Mission1",
                          storage::Scene::TRAINING, storage::Scene::BUILDER}) {
    ASSERT_TRUE(InSchema(map, "Maps")) << map;
    // Modes is one comma-separated text, and each part has to be a whole number from the set
    // above.
    for (const std::string& mode : Split(PropManager::GetItemString(map, "Modes"), ',')) {
      auto number = platform::NumberText::ParseInt(mode);
      ASSERT_TRUE(number.has_value()) << map << " mode " << mode;
      EXPECT_TRUE(modes.count(*number)) << map << " mode " << mode;
    }
    EXPECT_GE(PropManager::GetItemInt(map, "MapLevel"), 1) << map;
    EXPECT_GE(PropManager::GetItemInt(map, "MaxPlayers"), 1) << map;
    EXPECT_GT(PropManager::GetItemInt(map, "ID"), 0) << map;
    EXPECT_GT(PropManager::GetItemFloat(map, "SizeX"), 0.0f) << map;
    EXPECT_GT(PropManager::GetItemFloat(map, "MinimapScale"), 0.0f) << map;
    EXPECT_GT(PropManager::GetItemInt(map, "MinimapSize"), 0) << map;
    EXPECT_NE(PropManager::GetItemString(map, "LocalizationKey"), "none") << map;
    std::vector<std::string> offset = Split(PropManager::GetItemString(map, "MinimapOffset"), ':');
    // Fatal because both halves are indexed on the next line, and a text without a colon would
    // give only one.
    ASSERT_EQ(offset.size(), 2u) << map;
    // ParseFloat gives an optional, and the condition tests whether it holds a value, not whether
    // the value is nonzero. An offset of "0:0" therefore passes.
    EXPECT_TRUE(platform::NumberText::ParseFloat(offset[0]) && platform::NumberText::ParseFloat(offset[1])) << map;
  }
  // Every mode the start-up and the lobby offer has a map.
  for (int mode : {4, 5, 6, 7, -2, -3, -5, 50}) {
    bool served = false;
    for (const std::string& map : KeysOf("Maps")) {
      // Compares whole parts as text, so mode 5 is not taken as served by -5 or 50. The flag
      // gathers over all records of the Maps schema, not just the scenes named above.
      for (const std::string& m : Split(PropManager::GetItemString(map, "Modes"), ',')) served |= m == std::to_string(mode);
    }
    EXPECT_TRUE(served) << "no map for mode " << mode;
  }
}

TEST_F(GameDataAssetTest, BotsWearAndCarryExistingItems) {
  std::set<int> tiers;
  for (const std::string& bot : KeysOf("Bots")) {
    // Weapon and skin are looked up within their own schemas, so a bot whose weapon field names a
    // skin fails even though that key exists.
    EXPECT_TRUE(InSchema(PropManager::GetItemString(bot, "Weapon"), storage::GDE::TABLE_GUNS)) << bot;
    EXPECT_TRUE(InSchema(PropManager::GetItemString(bot, "Skin"), storage::GDE::TABLE_SKINS)) << bot;
    const std::string type = PropManager::GetItemString(bot, "Type");
    EXPECT_TRUE(type == "gunner" || type == "melee") << bot;
    for (const char* slot : {"Head", "Body", "Arms", "Legs"}) {
      const std::string set = PropManager::GetItemString(bot, slot);
      if (set != storage::Values::NONE) {
        // The bot stores only the set name for each slot, and the key of the piece is put together
        // from both: slot Head with set Speedy means Head_Speedy. A slot set to NONE wears nothing
        // and is skipped.
        EXPECT_NE(GameData::Armor[std::string(slot) + "_" + set], nullptr) << bot << " " << slot << " " << set;
      }
    }
    EXPECT_GT(PropManager::GetItemFloat(bot, "Health"), 0.0f) << bot;
    tiers.insert(PropManager::GetItemInt(bot, "DM"));
  }
  // Exact equality: a tier without any bot fails, and so does a bot whose DM lies outside 1 to 4.
  EXPECT_EQ(tiers, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(GameDataAssetTest, BattleRoyaleChestAndBuilderTables) {
  for (const std::string& key : KeysOf("Chests")) {
    // The keys of this table are plain whole numbers, unlike the worded keys of most other tables.
    EXPECT_TRUE(platform::NumberText::ParseInt(key).has_value()) << key;
    EXPECT_TRUE(EnumNames<PrizeType>::Parse(PropManager::GetItemString(key, "PrizeType"), true)) << key;
    EXPECT_TRUE(EnumNames<PrizeType>::Parse(PropManager::GetItemString(key, "ItemType"), true)) << key;
    const int chest = PropManager::GetItemInt(key, "ChestType");
    EXPECT_TRUE(chest >= 1 && chest <= 4) << key;
    EXPECT_GT(PropManager::GetItemInt(key, "Weight"), 0) << key;
  }
  for (const std::string& key : KeysOf("BR_Resources")) {
    // The pickups of bonus places lie on no resource place: they list no group.
    const std::string_view groups = PropManager::FindItem(key)->Find("gr\xD0\xBEups").value_or("");
    // This has to come before Split, which would turn the empty text into one empty part and then
    // fail it as a number. A field name that the record lacks also reads as empty and skips the
    // check without a failure, so the name above must be kept byte for byte, including its two
    // escaped bytes.
    if (groups.empty()) continue;
    for (const std::string& group : Split(groups, ',')) {
      EXPECT_TRUE(platform::NumberText::ParseInt(group).has_value()) << key;
    }
  }
  // Ids are gathered separately for each slot, so a flier and a trail may carry the same number.
  std::set<int> fliers, trails;
  for (const std::string& key : KeysOf(storage::GDE::TABLE_BR_EQUIP)) {
    const std::string slot = PropManager::GetItemString(key, storage::GDE::SLOT);
    EXPECT_TRUE(slot == "Fliers" || slot == "Lines") << key;
    if (slot == "Fliers") fliers.insert(PropManager::GetItemInt(key, storage::GDE::ITEM_ID));
    if (slot == "Lines") trails.insert(PropManager::GetItemInt(key, storage::GDE::ITEM_ID));
  }
  // A new player flies with flier 0 and trail 14.
  EXPECT_EQ(fliers.count(0), 1u);
  // A set counts a value as 0 or 1, so this tests that the id is present, not that only one record
  // has it.
  EXPECT_EQ(trails.count(14), 1u);
  EXPECT_FALSE(KeysOf(storage::GDE::TABLE_BR_GUN_SETS).empty());
  for (const std::string& key : KeysOf("BuildElements")) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(key.rfind("BuildElement_", 0), 0u) << key;
    EXPECT_GT(PropManager::GetItemInt(key, "HP"), 0) << key;
  }
  EXPECT_FALSE(KeysOf("BuildTerrains").empty());
  EXPECT_FALSE(KeysOf("StoryMode").empty());
}

TEST_F(GameDataAssetTest, EverySkinOfTheCatalogHasItsMaterial) {
  // Has to run before the first Load, which looks the materials up by path.
  SkinResources::RegisterAll();
  const std::vector<std::string> skins = KeysOf("Skins");
  // An empty list would let the loop below pass without checking a single material.
  ASSERT_FALSE(skins.empty());
  for (const std::string& key : skins) {
    std::shared_ptr<platform::Material> material = platform::MaterialLibrary::Load(UserSkins::GetSkinMaterialPath(key));
    ASSERT_NE(material, nullptr) << key;
    // The name must match the key, so a material that belongs to another skin does not pass merely
    // because the load returned something.
    EXPECT_EQ(material->name, key);
  }
}

}  // namespace
