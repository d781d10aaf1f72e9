// Battle-royale loot places: the drop chances, the bonus and resource choices, and the
// resource paths of loot entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/ArmorController.h"
#include "core/GameModules.h"
#include "core/PropManager.h"
#include "core/ConfigLoader.h"
#include "match/BR_ResourceAwake.h"
#include "match/BonusObject.h"
#include "match/battleroyale/BattleRoyaleBoxes.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "match/lootplaces/LootPlaces.h"
#include "match/world/DeveloperTools.h"
#include "platform/engine/TestWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/object/GameObject.h"
#include "rooms/ModeController.h"
#include "rooms/SceneObjectInstantiater.h"
#include "rooms/ShowBox.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/support/CleanRun.h"

namespace {

using Entry = SceneObjectInstantiater::DataForRPC;
using Kind = SceneObjectInstantiater::TYPEOBJECT;

// One armor piece of rank 1, the start gun (the only gun of rank 1), a gun of rank 2, and
// objects of groups 4 and 13 (the groups field carries a Cyrillic o).
constexpr const char* Document =
    "@BR_Armor BR_Head_A\nType=Head\nRank=1\nItemID=7\nSetName=Knight\n"
    "@BR_Guns BR_Weapon_82\nItemID=82\nRank=1\n"
    "@BR_Guns BR_Weapon_80\nItemID=80\nRank=2\n"
    "@BR_Resources BR_Resource_1\nid=1\ngr\xD0\xBEups=2,4\n"
    "@BR_Resources BR_Cooler\nid=3\ngr\xD0\xBEups=13\n"
    "@BR_Resources Ammo\nid=55\ngr\xD0\xBEups=\n";

// Runs single loot places against the small catalog above. A place draws its loot in CreateObject
// and leaves an entry in the instantiater's list, so the tests read that list and need no map.
class LootPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalog must be in place before the game data and the armor list are read from it.
    ASSERT_TRUE(platform::LoadSharedGameData(Document));
    Data::GameData::Init();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    ArmorController::GetArmors();
    Config("ChanceToBonusCreateInBattleRoyal", "100");
    Config("ChanceToResourceCreateInBattleRoyal", "100");
    // With all three chances at 100 a place draws loot for certain, and equipment is always of
    // level 1. Tests that want other odds overwrite these values.
    Config("ChanceToEquipLevelCreate_lvl1", "100");
    instantiater_ = platform::GameObject::Create("SceneObjects")->AddComponent<SceneObjectInstantiater>();
  }
  static void Config(const std::string& key, const std::string& value) { ConfigLoader::ConfigData()[key] = value; }

  template <typename T>
  T& Place(const std::string& name, int index) {
    // The object's name matters for bonus places: "bonus" gives consumables, "equip" gives armor
    // or guns.
    T* place = platform::GameObject::Create(name)->AddComponent<T>();
    place->IndexOfPlace = index;
    return *place;
  }
  // Entries stand in the order in which the places were asked, which lets the tests address them
  // by position.
  const std::vector<Entry>& Pack() const { return instantiater_->_listData; }

  SceneObjectInstantiater* instantiater_ = nullptr;
};

TEST_F(LootPlacesTest, TheCreateChanceFillsEveryPlaceAtHundredAndNoneAtZero) {
  for (const char* chance : {"100", "0"}) {
    // Each round starts from fresh class state and an empty list, and sets its chances before the
    // first place draws.
    BattleRoyaleObject::ResetForTests();
    instantiater_->_listData.clear();
    Config("ChanceToBonusCreateInBattleRoyal", chance);
    Config("ChanceToResourceCreateInBattleRoyal", chance);
    std::vector<BattleRoyaleObject*> places;
    for (int i = 0; i < 20; ++i) {
      // Even numbers go to the bonus places and odd ones to the resource places, so the 40 places
      // have distinct indexes from 0 to 39. The names alternate to cover both kinds of bonus
      // place.
      places.push_back(&Place<BonusObject>(i % 2 ? "equip" : "bonus", 2 * i));
      auto& resource = Place<BR_ResourceAwake>("resource", 2 * i + 1);
      // This group has an object in the catalog, BR_Cooler. Without a candidate the place would
      // stay empty even at 100.
      resource.type = BR_ResourceAwake::Group::VENDING_MACHINE;
      places.push_back(&resource);
    }
    // Drawing starts after all places exist. At 100 it gives 40 entries, at 0 none.
    for (BattleRoyaleObject* place : places) place->CreateObject();
    EXPECT_EQ(Pack().size(), std::string(chance) == "100" ? places.size() : 0u) << chance;
    // A place is switched off after its draw whether or not it gave loot.
    for (BattleRoyaleObject* place : places) EXPECT_FALSE(place->GetGameObject().ActiveSelf()) << "deactivated";
  }
}

TEST_F(LootPlacesTest, EachPlaceKindGivesItsLoot) {
  std::set<int> consumables;
  std::set<int> kinds;
  // The choices are random, so the results of many rounds are gathered in sets. If the four
  // consumables are equally likely, missing one in 200 draws is practically impossible.
  for (int i = 0; i < 200; ++i) {
    // Emptying the list each round keeps positions fixed: 0 is the bonus place, 1 the equipment, 2
    // the resource.
    instantiater_->_listData.clear();
    Place<BonusObject>("bonus", 1).CreateObject();
    Place<BonusObject>("equip", 2).CreateObject();
    auto& resource = Place<BR_ResourceAwake>("resource", 3);
    resource.type = BR_ResourceAwake::Group::VENDING_MACHINE;
    resource.CreateObject();
    ASSERT_EQ(Pack().size(), 3u);
    EXPECT_EQ(Pack()[0].type, static_cast<int16_t>(Kind::CONSUMBLES));
    consumables.insert(Pack()[0].objID);
    EXPECT_EQ(Pack()[0].IndxOfPlace, 1);
    kinds.insert(Pack()[1].type);
    if (Pack()[1].type == static_cast<int16_t>(Kind::ARMOR)) {
      // The one armor piece in the catalog has rank 1, so level 1 leaves no other choice.
      EXPECT_EQ(Pack()[1].objID, 7);
    } else {
      // Only the start gun has rank 1, and it is never lying around.
      EXPECT_EQ(Pack()[1].objID, 0);
    }
    // The fields are place, object, the entry's own ID and type. The ID is taken from the entry
    // itself, so just the other three are tested: place 3, object 3, type -1.
    EXPECT_EQ(Pack()[2], (Entry{3, 3, Pack()[2].ID, -1}));
  }
  // Four consumables with neighbouring ids, and each has to turn up at least once.
  EXPECT_EQ(consumables, (std::set<int>{55, 56, 57, 58}));
  EXPECT_EQ(kinds, (std::set<int>{static_cast<int>(Kind::ARMOR), static_cast<int>(Kind::GUNS)}));
}

TEST_F(LootPlacesTest, APlaceWithoutACandidateStaysEmpty) {
  auto& resource = Place<BR_ResourceAwake>("resource", 1);
  resource.type = BR_ResourceAwake::Group::SOFA;  // no object of that group
  resource.CreateObject();
  // Level 2 has a gun but no armor piece: only guns are ever added.
  Config("ChanceToEquipLevelCreate_lvl1", "0");
  Config("ChanceToEquipLevelCreate_lvl2", "100");
  // The class state is reset after the chances change, so that the draws below go by level 2.
  BattleRoyaleObject::ResetForTests();
  for (int i = 0; i < 50; ++i) Place<BonusObject>("equip", 2).CreateObject();
  ASSERT_FALSE(Pack().empty());
  // Place 2 in each entry also shows that the sofa place above added nothing.
  for (const Entry& entry : Pack()) EXPECT_EQ(entry, (Entry{2, 80, entry.ID, static_cast<int16_t>(Kind::GUNS)}));
  // A draw that picks armor finds no piece of rank 2 and adds no entry. Fewer than 50 entries
  // means that this happened, and a list that is not empty means that guns were picked too.
  EXPECT_LT(Pack().size(), 50u);
}

TEST_F(LootPlacesTest, TheLevelIsWhereTheDrawFirstDropsBelowZero) {
  Config("ChanceToEquipLevelCreate_lvl1", "50");
  Config("ChanceToEquipLevelCreate_lvl2", "25");
  Config("ChanceToEquipLevelCreate_lvl3", "x");  // unreadable: 0
  Config("ChanceToEquipLevelCreate_lvl4", "10");
  BattleRoyaleObject::ResetForTests();
  // The chances are taken off the draw in turn: 50, 25, 0, 10. For 74 that is 24, then -1, so
  // level 2. For 75 it is 25, 0, 0, then -10, so level 4: reaching exactly zero is not enough, and
  // level 3 with chance 0 can never be hit. From 85 on nothing drops below zero, and the answer 0
  // means no level.
  for (auto [r, level] : std::vector<std::pair<int, int>>{{0, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 4}, {84, 4}, {85, 0}, {99, 0}}) {
    EXPECT_EQ(BonusObject::LevelOf(r), level) << r;
  }
}

TEST_F(LootPlacesTest, ALootEntryGivesTheResourcePathOfItsObject) {
  struct Case {
    int id;
    int type;
    const char* path;
  };
  // The type chooses where the id is looked up: -2 builds the path from the number itself, -1
  // takes a resource object, 0 joins an armor's set and part, 1 is a gun, 2 and 3 share the
  // consumables. Unknown ids and the types 4 and -3 give an empty path. So does gun 0, the entry
  // an equipment place leaves when it has no gun to give.
  for (const Case& c : {Case{5, -2, "BuildInGameElements/BuildInGameElement_5"},
                        Case{3, -1, "BattleRoyalRes/Objects/BR_Cooler"}, Case{7, 0, "Knight_head"},
                        Case{80, 1, "BR_Weapon_80"}, Case{55, 2, "Consumbles/Ammo"}, Case{55, 3, "Consumbles/Ammo"},
                        Case{99, -1, ""}, Case{8, 0, ""}, Case{0, 1, ""}, Case{1, 4, ""}, Case{1, -3, ""}}) {
    EXPECT_EQ(BattleRoyaleObject::GetPathByID(c.id, c.type), c.path) << c.id << " " << c.type;
  }
  // The group text "2,4" is read into separate numbers, and an object belongs to each of them.
  EXPECT_EQ(BattleRoyaleObject::BRObjects()[0].ToString(), "<name:BR_Resource_1 ID: 1 groups: 2 4>");
}

// The shipped map and game data: every place of the battle-royale map becomes a loot place.
class LootPlacesMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path starts at the source folder given by the build, so the test does not depend on the
    // directory it is run from.
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(text.str())));
    // The order counts: the map list is read from the loaded catalog, and the scenes registered
    // last are what LoadScene finds by name.
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameScenes::RegisterMapScenesFromCatalog();
  }
  // The loaded map leaves its bodies in static physics state, which would otherwise reach the next
  // test.
  void TearDown() override { platform::Physics::Reset(); }

  platform::TestWorld world;
};

TEST_F(LootPlacesMapTest, EveryPlaceOfTheBattleRoyaleMapBecomesALootPlace) {
  ASSERT_TRUE(platform::SceneManager::LoadScene("BattleRoyale1"));
  // Attach returns the number of places and not the number added, so the second call gives 240
  // again. The list size checked next proves that none was doubled.
  ASSERT_EQ(LootPlaces::Attach(), 240);
  EXPECT_EQ(LootPlaces::Attach(), 240) << "a second call adds nothing";
  ASSERT_EQ(ShowBox::battleRoyaleObjects.size(), 240u);
  int resources = 0;
  for (size_t i = 0; i < ShowBox::battleRoyaleObjects.size(); ++i) {
    BattleRoyaleObject* place = ShowBox::battleRoyaleObjects[i].Get();
    ASSERT_NE(place, nullptr);
    // Position in the list, IndexOfPlace and FindPlace have to agree, because a loot entry names
    // its place by this index alone.
    EXPECT_EQ(place->IndexOfPlace, static_cast<int>(i));
    EXPECT_EQ(ShowBox::FindPlace(static_cast<int>(i)), place);
    // A place is either a resource place with a group set or a bonus place. 80 of the first kind
    // leave 160 of the second.
    if (auto* resource = dynamic_cast<BR_ResourceAwake*>(place)) {
      ++resources;
      EXPECT_NE(resource->type, BR_ResourceAwake::Group::NONE);
    } else {
      EXPECT_NE(dynamic_cast<BonusObject*>(place), nullptr);
    }
  }
  EXPECT_EQ(resources, 80);
}

TEST_F(LootPlacesMapTest, ThePlacesAreNumberedByTheirOrderEachTimeTheNumberingIsSwitchedOn) {
  ASSERT_TRUE(platform::SceneManager::LoadScene("BattleRoyale1"));
  ASSERT_EQ(LootPlaces::Attach(), 240);
  auto* numbering = platform::GameObject::Find("BattleRoyaleObjects")->GetComponent<SetIndexBRObjectsInEditor>();
  ASSERT_NE(numbering, nullptr) << "the loot container numbers its places";
  // One index is spoiled on purpose, so the first pass passes only if the numbering really runs
  // again. The second pass shows that repeating it changes nothing.
  ShowBox::battleRoyaleObjects[3]->IndexOfPlace = 99;
  for (int pass = 0; pass < 2; ++pass) {
    // Numbering happens on the change from off to on, so the component has to be switched off
    // first.
    numbering->SetEnabled(false);
    numbering->SetEnabled(true);
    for (size_t i = 0; i < ShowBox::battleRoyaleObjects.size(); ++i) {
      ASSERT_EQ(ShowBox::battleRoyaleObjects[i]->IndexOfPlace, static_cast<int>(i)) << "pass " << pass;
    }
  }
}

// Every resource place of the shipped map has an object to stand there, one that breaks
// into resources, and the bonus places' pickups resolve to what they give.
TEST_F(LootPlacesMapTest, EveryPlaceOfTheBattleRoyaleMapHasACandidate) {
  ASSERT_TRUE(platform::SceneManager::LoadScene("BattleRoyale1"));
  ASSERT_GT(LootPlaces::Attach(), 0);
  std::set<int> groups;
  for (const platform::Ref<BattleRoyaleObject>& ref : ShowBox::battleRoyaleObjects) {
    auto* resource = dynamic_cast<BR_ResourceAwake*>(ref.Get());
    if (!resource) continue;
    const int group = static_cast<int>(resource->type);
    groups.insert(group);
    // Asks for an object exactly as a place of this group would. NO_LOOT would mean that the map
    // has a group for which the catalog holds no object.
    const int id = resource->GetObjectID(group);
    ASSERT_NE(id, BattleRoyaleObject::NO_LOOT) << "group " << group;
    const std::string path = BattleRoyaleObject::GetPathByID(id, BattleRoyaleObject::TYPE_RESOURCE_OBJECT);
    // Searching backwards from position 0 can match only at the start, so this tests that the path
    // begins with the resource folder.
    ASSERT_EQ(path.rfind(BattleRoyaleObject::ResourcePath, 0), 0u) << "group " << group << " id " << id;
    // What follows the folder is the object's catalog name, the key for its HP and yields below.
    const std::string key = path.substr(std::string_view(BattleRoyaleObject::ResourcePath).size());
    EXPECT_GT(PropManager::GetItemInt(key, "HP"), 0) << key;
    int yield = 0;
    // Adds up what the object gives of each resource kind; a single kind above zero is enough.
    for (int kind = 0; kind < BattleRoyaleResources::NUM_RESOURCES; ++kind) {
      yield += PropManager::GetItemInt(key, BattleRoyaleResources::FieldName(static_cast<BattleRoyaleResources::ResType>(kind)));
    }
    EXPECT_GT(yield, 0) << key;
  }
  // Guards the loop itself: it must have met resource places, and of different groups.
  EXPECT_GT(groups.size(), 1u);

  using Bonus = BattleRoyaleObject::GroupBonus;
  // Turns a pickup's id and its bonus group into the path, the way a loot entry is resolved.
  auto pickup = [](int id, Bonus kind) { return BattleRoyaleObject::GetPathByID(id, static_cast<int>(kind)); };
  EXPECT_EQ(pickup(BattleRoyaleObject::AMMO_ID, Bonus::CONSUMBLES), "Consumbles/box_weapon");
  EXPECT_EQ(pickup(BattleRoyaleObject::GRENADE_ID, Bonus::CONSUMBLES), "Consumbles/BR_weapon_260");
  // The big kit's name has three '_'-separated parts, the small one's not.
  const std::string vip = pickup(BattleRoyaleObject::HEALTH_VIP, Bonus::CONSUMBLES);
  const std::string base = pickup(BattleRoyaleObject::HEALTH_BASE, Bonus::CONSUMBLES);
  ASSERT_FALSE(vip.empty());
  ASSERT_FALSE(base.empty());
  // Two underscores make three parts. The count runs over the whole path, folder included, so an
  // underscore in the folder name would change the result.
  EXPECT_EQ(std::count(vip.begin(), vip.end(), '_'), 2) << vip;
  EXPECT_NE(std::count(base.begin(), base.end(), '_'), 2) << base;
  EXPECT_FALSE(pickup(BattleRoyaleObject::RESOURCE_PICKUP_ID, Bonus::RESOURCES).empty());
  EXPECT_GT(PropManager::GetItemInt(BattleRoyaleBoxes::METEORITE, "METEOR"), 0) << "the meteorite yields meteor";
}

}  // namespace
