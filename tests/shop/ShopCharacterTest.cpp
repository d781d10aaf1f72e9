// The garage and shop character: suits built once, the suit toggle, the two skin forms, fall
// trails by their "OnlyArms" field, and no weapon in the hand while trails show.
#include <gtest/gtest.h>

#include <string>

#include "core/Events.h"
#include "platform/gamedata/GameData.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/resource/Resources.h"
#include "rewards/UserItemSale.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/WeaponData.h"
#include "shop/ShopCharacter.h"
#include "tests/server/grants/GrantsFixture.h"

namespace {

// Drives a ShopCharacter through suits, skins, trails, rents and emotions, with the spawning of
// weapon models replaced by a recorder. The fixture appends these records to the Document of the
// grants fixture, so that text has to end its last line for the first @ here to start a record.
// Tests set the user's state, call Make to create the character and step the world once, then act
// on it and check what it holds. Some of the character's work is done in a later world step, which
// is why steps stand between certain actions and their checks.
constexpr const char* Trails = R"(@Trails Trail_Arms
OnlyArms=1
@Trails Trail_Full
OnlyArms=0
@PlayerGuns Weapon_7
ItemID=7
Slot=3
Price=100
)";

class ShopCharacterTest : public GrantsFixture {
 protected:
  void SetUp() override {
    GrantsFixture::SetUp();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(Document) + Trails));
    Data::GameData::Init();
    // SpawnWeaponModel is a static shared by every character, so the old function is kept for
    // TearDown; the replacement captures this fixture and must not outlive it.
    savedSpawn = ShopCharacter::SpawnWeaponModel;
    ShopCharacter::SpawnWeaponModel = [this](const std::string& weapon, platform::Transform* where) {
      spawned.push_back(weapon);
      platform::GameObject* model = platform::GameObject::Create(weapon);
      model->GetTransform().SetParent(where, false);
      return model;
    };
    for (const char* trail : {"Trail_Arms", "Trail_Full"}) {
      // The registered name is the trail's id with Line added, such as Trail_ArmsLine. An empty
      // builder is enough because the tests only ask whether a trail exists.
      platform::Resources::RegisterTemplate(std::string("BattleRoyale/PrefabsTrails/FallTrailsShop/") + trail + "Line",
                                            [](platform::GameObject&) {});
    }
    Events::broadcastString += Listener<const std::string&>(ListenerKey::Slot(this, 0), [this](const std::string& message) {
      if (message == "WearShopArmor") ++redresses;
    });
    WeaponData::Instance().userWeapons[0] = "Weapon_5";
  }
  void TearDown() override {
    ShopCharacter::SpawnWeaponModel = savedSpawn;
    GrantsFixture::TearDown();
  }

  // Anything the character reads at its start, such as the current suit, has to be set before this
  // call.
  ShopCharacter* Make() {
    character = platform::GameObject::Create("Model")->AddComponent<GarageCharacter>();
    world->Step(1);
    return character;
  }
  // Null when there is no mesh or no renderer, so a before-and-after comparison works in that case
  // too.
  static std::shared_ptr<platform::Material> MeshMaterial(ShopCharacter& who) {
    auto* renderer = who.Mesh() ? who.Mesh()->GetComponent<platform::Renderer>() : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
  }

  decltype(ShopCharacter::SpawnWeaponModel) savedSpawn;
  std::vector<std::string> spawned;
  // Counts WearShopArmor broadcasts. It is compared with an earlier reading, since creating the
  // character may already add to it.
  int redresses = 0;
  ShopCharacter* character = nullptr;
};

TEST_F(ShopCharacterTest, ASuitIsBuiltOnceAndTheToggleReturnsToTheEquippedOne) {
  UserSuits::Instance().SetCurrentSuit(7);
  ShopCharacter& hero = *Make();
  EXPECT_EQ(hero.CurSuitId(), 7);
  EXPECT_EQ(hero.CurrentWeapon(), "Weapon_5");
  ASSERT_TRUE(hero.SpawnedWeapon());
  EXPECT_EQ(hero.SpawnedWeapon()->Name(), "Weapon_5");
  const int before = redresses;
  hero.SetUpSuit(7);
  EXPECT_EQ(redresses, before) << "the built suit again: no re-dress";
  hero.SwitchSuitToDefault();
  EXPECT_EQ(hero.CurSuitId(), 0);
  hero.SwitchSuitToDefault();
  EXPECT_EQ(hero.CurSuitId(), 7) << "twice: back to the equipped suit";
  // The loadout's empty first slot holds the default weapon.
  WeaponData::Instance().userWeapons[0] = WeaponData::NONE;
  // An empty name lets the character choose the weapon itself; a name, as in the rent test, puts
  // that weapon in the hand.
  hero.GrabWeapon("");
  EXPECT_EQ(hero.CurrentWeapon(), ShopCharacter::DefaultWeapon);
}

TEST_F(ShopCharacterTest, OnlyTheNamedSkinFormDressesASuit) {
  platform::Material red;
  red.name = "Red";
  platform::MaterialLibrary::Register("Skins/Red", red);
  UserSuits::Instance().SetCurrentSuit(7);
  ShopCharacter& hero = *Make();
  const auto before = MeshMaterial(hero);
  hero.SetSkin(platform::MaterialLibrary::Load("Skins/Red"));
  EXPECT_EQ(MeshMaterial(hero), before) << "a suit other than 0 takes no skin material";
  hero.SetSkin(std::string("Red"));
  ASSERT_TRUE(MeshMaterial(hero));
  EXPECT_EQ(MeshMaterial(hero)->name, "Red") << "the named form dresses any suit";
}

TEST_F(ShopCharacterTest, TrailsFillTheirSlotsAndKeepTheHandEmpty) {
  ShopCharacter& hero = *Make();
  // Make may already have spawned a weapon, so the record is emptied to hold only what follows.
  spawned.clear();
  hero.SpawnTrail("Trail_Arms");
  EXPECT_EQ(hero.state, ShopCharacter::ShopCharacterState::ShowTrail);
  EXPECT_TRUE(hero.Trail(0) && hero.Trail(1));
  EXPECT_FALSE(hero.Trail(2) || hero.Trail(3)) << "\"OnlyArms\" set: the hands only";
  hero.SpawnTrail("Trail_Full");
  EXPECT_TRUE(hero.Trail(0) && hero.Trail(1) && hero.Trail(2) && hero.Trail(3));
  // Shown again while trails show: no weapon spawns.
  hero.GetGameObject().SetActive(false);
  hero.GetGameObject().SetActive(true);
  // The steps give a postponed spawn the chance to happen; without them the empty record would
  // prove little.
  world->Step(2);
  EXPECT_TRUE(spawned.empty());
  EXPECT_FALSE(hero.SpawnedWeapon());
  // A re-dress clears them and takes the weapon again.
  hero.ResetModel();
  world->Step(1);
  EXPECT_FALSE(hero.Trail(0));
  // Exactly one entry: the re-dress spawns the weapon once.
  EXPECT_EQ(spawned, std::vector<std::string>{"Weapon_5"});
}

// The hand holds the gun rent worn in the weapon slot last chosen, else the loadout's first gun;
// a battle-royale gun set goes on every weapon spawned while one is chosen.
TEST_F(ShopCharacterTest, AWornRentInTheLastSlotIsHeldAndTheGunSetFollowsEverySpawn) {
  std::vector<std::string> sets;
  const auto savedSets = ShopCharacter::SpawnGunSet;
  ShopCharacter::SpawnGunSet = [&sets](const std::string& weapon, platform::Transform*, int32_t setId) {
    sets.push_back(weapon + ":" + std::to_string(setId));
  };
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_7", UserItemSale::MINUTES_DEFAULT, 0);
  // Last slots count from 0 and the Slot field from 1: Weapon_7 has Slot=3, so it fits last slot
  // 2.
  WeaponData::Instance().SetLastSlot(2);
  ShopCharacter& hero = *Make();
  EXPECT_EQ(hero.CurrentWeapon(), "Weapon_7") << "a new rent is worn";
  UserItemSale::UnequipSale("Weapon_7");
  hero.GrabWeapon("");
  EXPECT_EQ(hero.CurrentWeapon(), "Weapon_5") << "a rent not worn stays out of the hand";
  UserItemSale::EquipSale("Weapon_7");
  hero.GrabWeapon("");
  EXPECT_EQ(hero.CurrentWeapon(), "Weapon_7");
  // Slot 0 doesn't match the rent's slot 2, so the loadout's Weapon_5 is held although the rent is
  // still worn.
  WeaponData::Instance().SetLastSlot(0);
  hero.GrabWeapon("");
  EXPECT_EQ(hero.CurrentWeapon(), "Weapon_5") << "the rent fills another slot";

  world->Step(2);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets.back(), "Weapon_5:0") << "set 0 is a set too";
  // Emptied so that the next check sees only spawns made after the set becomes -1.
  sets.clear();
  hero.BattleRoyaleGunSkin = -1;
  hero.GrabWeapon("Weapon_7");
  world->Step(2);
  EXPECT_TRUE(sets.empty()) << "-1: no set";
  hero.BattleRoyaleGunSkin = 3;
  hero.GrabWeapon("Weapon_7");
  world->Step(2);
  EXPECT_EQ(sets.back(), "Weapon_7:3");
  // The replacement captures the local vector, so it has to go before the test returns.
  ShopCharacter::SpawnGunSet = savedSets;
}

}  // namespace

namespace {

// A suit controller with the shop's parameters, a flier state and an emotion with its clip.
std::shared_ptr<platform::AnimatorController> ShopController() {
  auto controller = std::make_shared<platform::AnimatorController>();
  for (const char* name : {"fly", "shop"}) {
    platform::AnimatorControllerParameter parameter;
    parameter.name = name;
    parameter.type = platform::AnimatorControllerParameterType::Bool;
    controller->parameters.push_back(parameter);
  }
  const auto layer = [](const char* name, std::vector<platform::AnimatorStateData> states) {
    platform::AnimatorLayerData data;
    data.name = name;
    data.defaultWeight = 1.0f;
    data.defaultState = 0;
    data.states = std::move(states);
    return data;
  };
  // Order counts: layers are queried by index, Base as 0 and Emotes, fourth in the list, as
  // EmotionLayer. Dance lasts 1.5 s, and the times in the emotion test are built on that.
  controller->layers = {layer("Base", {{"Idle", "", "Idle", 1.0f}, {"Flier_5", "", "Flier_5", 1.0f}}), layer("Upper", {{"Idle_0"}}),
                        layer("Face", {{"neutral"}}), layer("Emotes", {{"none"}, {"Dance", "", "Dance", 1.5f}})};
  return controller;
}

}  // namespace

TEST_F(ShopCharacterTest, TheSuitsControllerFliesInTheFlierAndPlaysTheEmotionForItsClipsLength) {
  platform::Resources::RegisterTemplate("BattleRoyale/Flier_5", [](platform::GameObject&) {});
  ShopCharacter& hero = *Make();
  ASSERT_NE(hero.Animation(), nullptr) << "the plain figure has the character's controller";
  // Set before SpawnFlier, whose effect is read from this controller's fly and shop parameters and
  // its Flier_5 state.
  hero.Animation()->SetController(ShopController());
  EXPECT_FLOAT_EQ(ShopCharacter::GetAnimationDuration(hero.Animation(), "Dance"), 1.5f);
  EXPECT_FLOAT_EQ(ShopCharacter::GetAnimationDuration(hero.Animation(), "Nothing"), 0.0f);
  EXPECT_FLOAT_EQ(ShopCharacter::GetAnimationDuration(nullptr, "Dance"), 0.0f);

  hero.SpawnFlier("Flier_5");
  EXPECT_TRUE(hero.Animation()->GetBool("fly"));
  EXPECT_FALSE(hero.Animation()->GetBool("shop"));
  EXPECT_TRUE(hero.Animation()->GetCurrentAnimatorStateInfo(0).IsName("Flier_5"));
  hero.ResetModel();
  EXPECT_FALSE(hero.Animation()->GetBool("fly"));
  EXPECT_TRUE(hero.Animation()->GetBool("shop"));

  world->Step();
  // The weapon spawns in a step, and the emotion can only hide one that exists.
  ASSERT_TRUE(hero.SpawnedWeapon());
  hero.PlayEmotion("Dance");
  world->Step();
  EXPECT_TRUE(hero.Animation()->GetCurrentAnimatorStateInfo(ShopCharacter::EmotionLayer).IsName("Dance"));
  EXPECT_FALSE(hero.SpawnedWeapon()->ActiveSelf()) << "the weapon is away while the emotion plays";
  world->RunFor(1.0);
  EXPECT_FALSE(hero.SpawnedWeapon()->ActiveSelf());
  // 1 s into a clip of 1.5 s the weapon is still away; another second brings the total to 2 s,
  // past the end.
  world->RunFor(1.0);
  EXPECT_TRUE(hero.SpawnedWeapon()->ActiveSelf()) << "back once the clip's 1.5 s are over";
}
