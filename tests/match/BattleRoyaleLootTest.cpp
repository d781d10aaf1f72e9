// Battle-royale loot on the own client: which pickups are taken and which stay on the
// ground, what the resource store gains from pickups and broken containers, and that the
// craft spending takes every cost from the kind the readiness test checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Ammo.h"
#include "combat/ArmorController.h"
#include "core/GlobalVariables.h"
#include "core/ServiceCallLog.h"
#include "match/battleroyale/BattleRoyaleBoxes.h"
#include "match/battleroyale/PickupHolder.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "rooms/ModeController.h"
#include "server/userdata/WeaponData.h"
#include "server/userdata/catalog/GameData.h"
#include "tasks/SoftTaskController.h"
#include "tests/support/CleanRun.h"
#include "ui/GlobalMessage.h"

namespace {

using BattleRoyale::PickupHolder;
using Bonus = PickupHolder::GroupBonus;
using Kind = BattleRoyaleResources::ResType;

// Head pieces of ranks 1, 1 and 2, legs keyed as the shipped royale catalogue keys them; a slot-2 tool and a slot-1 rifle; a container record.
constexpr const char* Document = R"(@BR_Armor Head_Iron
ItemID=60
Type=Head
SetName=Iron
Rank=1
AP=5
@BR_Armor Head_Scrap
ItemID=61
Type=Head
SetName=Scrap
Rank=1
AP=5
@BR_Armor Head_Gold
ItemID=62
Type=Head
SetName=Gold
Rank=2
AP=8
@BR_Armor BR_Legs_Iron
ItemID=63
Type=Legs
SetName=Iron
Rank=1
AP=5
@BR_Guns BR_Pick
Slot=2
Rank=1
@BR_Guns BR_Rifle
Slot=1
Rank=1
AmmoAtStart=10
AmmoClip=10
AmmoMax=100
@BR_Boxes Meteorite_R
METEOR=3
STEEL=1
HP=100
)";

// Shared ground for the loot tests: the catalogue above, royale mode, an own player object and a
// toast whose label can be read back. Gear, armor amounts and ammunition live in static state, so
// a test writes the values it depends on before it uses a pickup.
class BattleRoyaleLootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old records go before the new ones are loaded, and Init and GetArmors come after the
    // load. A failed load ends SetUp at the ASSERT, and the test body is then skipped.
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(Document));
    Data::GameData::Init();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    ArmorController::GetArmors();
    GlobalVariables::myPlayer = platform::GameObject::Create("Me");
    auto* toastObject = platform::GameObject::Create("Toast");
    toast = toastObject->AddComponent<GlobalMessage>();
    // The component is built in code, so its label has to be assigned by hand; Toast()
    // dereferences it without a check.
    toast->_message = platform::Ref<platform::UILabel>(toastObject->AddComponent<platform::UILabel>());
    world.Step();
  }

  // The key is written directly and no frame is run, so the object's name "Pickup" plays no part
  // in what is picked up.
  PickupHolder& Pickup(Bonus kind, const std::string& key) {
    auto* holder = platform::GameObject::Create("Pickup")->AddComponent<PickupHolder>();
    holder->type = kind;
    holder->ItemKey = key;
    return *holder;
  }
  std::string Toast() const { return toast->_message->Text(); }
  // Slots count from 1 and the array from 0: slot 2 is written to currentWeapons[1]. Slot 0 would
  // wrap to a huge index, so callers start at 1.
  static void Equip(int slot, const std::string& gun) {
    WeaponData::Instance().currentWeapons[static_cast<size_t>(slot - 1)] = gun;
  }

  platform::TestWorld world;
  GlobalMessage* toast = nullptr;
};

TEST_F(BattleRoyaleLootTest, ArmorOfEqualRankIsTakenOnlyBelowTheMaximum) {
  const struct {
    const char* pickup;
    bool armorFull;
    bool taken;
  } cases[] = {
      {"Head_Scrap", false, true},   // equal rank, armor missing: taken
      {"Head_Scrap", true, false},   // equal rank, armor full: refused
      {"Head_Gold", true, true},     // a better piece is always taken
  };
  for (const auto& c : cases) {
    // Set anew for every case, because a piece taken in one round would otherwise be the head worn
    // in the next.
    ArmorController::SetCurrentSet(ArmorSet("Iron", ArmorController::NONE, ArmorController::NONE, ArmorController::NONE));
    GlobalVariables::maxPlayerArmor = 10.0f;
    GlobalVariables::playerArmor = c.armorFull ? 10.0f : 4.0f;
    // Cleared so that the refusal text of the second case can't be read as a message of the third,
    // which expects none.
    toast->_message->SetText("");
    PickupHolder& pickup = Pickup(Bonus::ARMOR, c.pickup);
    pickup.UseItem();
    EXPECT_EQ(!pickup.isActive, c.taken) << c.pickup << " full " << c.armorFull;
    const std::string worn = ArmorController::CurrentSet().GetSetNameInSlot(ArmorSlotType::Head);
    // substr(5) cuts the five characters of "Head_", so a taken "Head_Scrap" must leave "Scrap"
    // worn; a refused piece leaves "Iron".
    EXPECT_EQ(worn, c.taken ? std::string(c.pickup).substr(5) : "Iron") << c.pickup;
    EXPECT_EQ(Toast(), c.taken ? "" : platform::Localization::Get("1048")) << c.pickup;
  }
}

TEST_F(BattleRoyaleLootTest, TheSameGunAddsAPackExceptInSlotTwo) {
  Equip(1, "BR_Rifle");
  Equip(2, "BR_Pick");
  // The tool is already in slot 2 when it is used, so both calls meet the same-gun case. Unlike
  // the rifle below, it gives no pack and stays on the ground.
  PickupHolder& tool = Pickup(Bonus::GUNS, "BR_Pick");
  tool.UseItem();
  tool.UseItem();
  EXPECT_TRUE(tool.isActive) << "the slot-2 tool is never taken again";

  // Starts well under AmmoMax=100, so the whole pack fits: 20 + 10 from AmmoAtStart gives 30 and
  // the pickup is used up.
  Ammo::ammoCounts()["BR_Rifle"] = 20;
  PickupHolder& rifle = Pickup(Bonus::GUNS, "BR_Rifle");
  rifle.UseItem();
  EXPECT_FALSE(rifle.isActive);
  EXPECT_EQ(Ammo::CurrentInPocket("BR_Rifle"), 30) << "one start pack";
}

TEST_F(BattleRoyaleLootTest, AnAmmunitionBoxStaysWhileNothingNeedsAmmunition) {
  Equip(1, "BR_Rifle");
  // 100 equals the rifle's AmmoMax, so the equipped gun has no room. A refused box must leave both
  // itself and the count alone.
  Ammo::ammoCounts()["BR_Rifle"] = 100;
  PickupHolder& box = Pickup(Bonus::CONSUMBLES, "box_weapon");
  box.UseItem();
  EXPECT_TRUE(box.isActive) << "full ammunition: the box stays";
  EXPECT_EQ(Ammo::CurrentInPocket("BR_Rifle"), 100);

  // The same box is used again, which shows that the refusal did not consume it. With 50 in the
  // pocket it now adds 10 and disappears.
  Ammo::ammoCounts()["BR_Rifle"] = 50;
  box.UseItem();
  EXPECT_FALSE(box.isActive);
  EXPECT_EQ(Ammo::CurrentInPocket("BR_Rifle"), 60);
}

// Armor names put the set first and the body part second, and the key turns them round:
// "Scrap_hand_l" becomes "Arms_Scrap", with the side suffix dropped. A gun keeps what follows the
// last slash, and a consumable's name is the key as it stands.
TEST_F(BattleRoyaleLootTest, PickupKeysFollowTheObjectNames) {
  const struct {
    const char* name;
    Bonus kind;
    const char* key;
  } cases[] = {
      {"Scrap_hand_l", Bonus::ARMOR, "Arms_Scrap"}, {"Gold_head", Bonus::ARMOR, "Head_Gold"},
      {"Iron_leg_l", Bonus::ARMOR, "Legs_Iron"},    {"Weapons/BR_Rifle", Bonus::GUNS, "BR_Rifle"},
      {"box_weapon", Bonus::CONSUMBLES, "box_weapon"},
  };
  for (const auto& c : cases) EXPECT_EQ(PickupHolder::KeyFromName(c.name, c.kind), c.key) << c.name;
}

TEST_F(BattleRoyaleLootTest, APieceNamedByItsObjectIsFoundUnderItsRoyaleKey) {
  ArmorController::SetCurrentSet(ArmorSet(ArmorController::NONE, ArmorController::NONE, ArmorController::NONE, ArmorController::NONE));
  auto* holder = platform::GameObject::Create("Iron_leg_l")->AddComponent<PickupHolder>();
  // The kind must be set before the step, since the key is worked out from the name during that
  // frame and the rule depends on the kind.
  holder->type = Bonus::ARMOR;
  world.Step();
  ASSERT_EQ(holder->ItemKey, "Legs_Iron");
  // The catalogue holds these legs only as "BR_Legs_Iron", so using "Legs_Iron" has to find the
  // prefixed record, and the pickup keeps the key that was found.
  holder->UseItem();
  EXPECT_FALSE(holder->isActive) << "taken";
  EXPECT_EQ(holder->ItemKey, "BR_Legs_Iron");
  EXPECT_EQ(ArmorController::CurrentSet().GetSetNameInSlot(ArmorSlotType::Legs), "Iron");
}

TEST_F(BattleRoyaleLootTest, ContainersListEveryKindAndPickupsOnlyWhatTheyGive) {
  BattleRoyaleResources& store = BattleRoyaleCraftState::Resource();
  store.AddResByBox("Meteorite_R");
  EXPECT_EQ(store.GetResByResType(Kind::METEOR), 3);
  EXPECT_EQ(store.GetResByResType(Kind::STEEL), 1);
  EXPECT_TRUE(ServiceCallLog::Contains(
      "GainedResources.GainResources(STEEL=1,GLASS=0,RUBBER=0,ELECTRIC=0,METEOR=3,WOOD=0,STEAM=0,SPRING=0,PLASTIC=0)"));

  PickupHolder& bundle = Pickup(Bonus::RESOURCES, "");
  // Entries go by position in the kind order of the report above: -4 for STEEL is ignored, 2 is
  // GLASS, 5 is PLASTIC, and the tenth entry, 7, has no kind and is dropped. STEEL therefore stays
  // at 1.
  bundle.SetResource({-4, 2, 0, 0, 0, 0, 0, 0, 5, 7});  // a negative entry, one beyond the kinds
  bundle.UseItem();
  EXPECT_FALSE(bundle.isActive);
  EXPECT_EQ(store.GetInfoResources(), (std::vector<int32_t>{1, 2, 0, 0, 3, 0, 0, 0, 5}));
  EXPECT_TRUE(ServiceCallLog::Contains("GainedResources.GainResources(GLASS=2,PLASTIC=5)"));

  // Holding exactly the cost is enough: 3 METEOR covers a cost of 3 but not of 4.
  EXPECT_TRUE(store.EnoughRes({{Kind::METEOR, 3}, {Kind::PLASTIC, 5}}));
  EXPECT_FALSE(store.EnoughRes({{Kind::METEOR, 4}}));
  store.SpendingRes({{Kind::METEOR, 3}});
  EXPECT_EQ(store.GetResByResType(Kind::METEOR), 0);
  // STEEL, GLASS and PLASTIC are still in the store here, so the reset has to clear more than the
  // kind just spent.
  store.InitResources();
  EXPECT_FALSE(store.HaveResources());
}

TEST_F(BattleRoyaleLootTest, OnlyTheToolBreaksAContainerAndAMeteoriteAdvancesItsTask) {
  auto* model = platform::GameObject::Create(BattleRoyaleBoxes::METEORITE);
  auto* box = platform::GameObject::Create("Container")->AddComponent<BattleRoyaleBoxes>();
  // The model is attached before the step, because the container takes its record from the model's
  // name and not from its own name "Container".
  box->child = platform::Ref<platform::Transform>(&model->GetTransform());
  world.Step();
  EXPECT_EQ(box->maxHp, 100.0f) << "the model's record";

  const VirtualPlayer me;
  const platform::RaycastHit hit;
  // 500 is five times the container's health, so any damage let through from this gun would show
  // at once.
  box->TakeDamage(500.0f, me, hit, "BR_Rifle");
  EXPECT_EQ(box->hp, 100.0f) << "a slot-1 gun does nothing";
  box->TakeDamage(60.0f, me, hit, "BR_Pick");
  EXPECT_FALSE(box->Broken());
  // 100 - 60 leaves 40, so this hit breaks the container. The third lands on one already broken
  // and must not pay again: METEOR stays at 3 and the task at 1.
  box->TakeDamage(60.0f, me, hit, "BR_Pick");
  box->TakeDamage(60.0f, me, hit, "BR_Pick");
  EXPECT_TRUE(box->Broken());
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::BattleRoyale_GetMeterith).amount, 1);
  EXPECT_EQ(BattleRoyaleCraftState::Resource().GetResByResType(Kind::METEOR), 3) << "one yield";

  Equip(2, "BR_Pick");
  WeaponData::Instance().SetLastSlot(0);
  const bool toolInHandAtZero = box->IsEnemy();
  WeaponData::Instance().SetLastSlot(1);
  const bool toolInHandAtOne = box->IsEnemy();
  WeaponData::Instance().SetLastSlot(2);
  const bool toolInHandAtTwo = box->IsEnemy();
  // The bools add up as 0 or 1, so a sum of 1 means exactly one of the three slot values counts as
  // holding the tool, without fixing which.
  EXPECT_EQ(toolInHandAtZero + toolInHandAtOne + toolInHandAtTwo, 1) << "only the tool's slot";
}

}  // namespace
