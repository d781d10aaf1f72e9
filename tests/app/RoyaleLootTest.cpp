// The main job's royale player and the loot on the ground: which pickups are worth walking
// to, the nearest of them within reach of a walk, and what it notes as taken.
#include <gtest/gtest.h>

#include <string_view>

#include "app/RoyaleLoot.h"
#include "combat/ArmorController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/PickupHolder.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/object/GameObject.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/WeaponData.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/support/CleanRun.h"

namespace {

using BattleRoyale::PickupHolder;
using Bonus = PickupHolder::GroupBonus;

// BR_Gun_A and BR_Gun_B share slot 1, so only their ranks, 1 and 3, decide between them.
// BR_Gun_NoSlot has the highest rank but no Slot line, which shows that rank alone does not make a
// gun worth taking.
constexpr std::string_view kGuns =
    "@BR_Guns BR_Gun_A\nSlot=1\nRank=1\n@BR_Guns BR_Gun_B\nSlot=1\nRank=3\n@BR_Guns BR_Gun_NoSlot\nRank=9\n"
    "@BR_Armor Knight_Head\nType=Head\nRank=1\n";

// The key names both the object and its ItemKey. The returned reference points at the component on
// that object, so a test can switch the pickup off later.
PickupHolder& Pickup(const std::string& key, Bonus kind, const glm::vec3& at) {
  platform::GameObject* object = platform::GameObject::Create(key);
  object->GetTransform().SetPosition(at);
  auto* holder = object->AddComponent<PickupHolder>();
  holder->ItemKey = key;
  holder->type = kind;
  return *holder;
}

class RoyaleLootTest : public ::testing::Test {
 protected:
  // The catalogue text has to be loaded before Init reads it. A failed load ends the setup there,
  // and gtest then skips the test body.
  void SetUp() override {
    ASSERT_TRUE(platform::LoadSharedGameData(kGuns));
    Data::GameData::Init();
    ArmorController::GetArmors();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
    avatar_ = platform::GameObject::Create("Player")->AddComponent<PlayerManager_2>();
  }
  // Index 0 holds the gun that pickups with Slot=1 are compared with.
  static void Own(const std::string& gun) { WeaponData::Instance().currentWeapons[0] = gun; }

  platform::TestWorld world_;
  PlayerManager_2* avatar_ = nullptr;
};

TEST_F(RoyaleLootTest, AGunIsWorthTakingOnlyWhenTheOwnGunOfItsSlotIsWeaker) {
  // A gun has to outrank the own one strictly: rank 3 over rank 1 is worth it, while the same gun
  // again is not. Health does not depend on the gun held.
  const struct {
    const char* own;
    const char* pickup;
    Bonus kind;
    bool worth;
  } cases[] = {
      {WeaponData::NONE, "BR_Gun_A", Bonus::GUNS, true},
      {"BR_Gun_A", "BR_Gun_B", Bonus::GUNS, true},
      {"BR_Gun_B", "BR_Gun_A", Bonus::GUNS, false},
      {"BR_Gun_A", "BR_Gun_A", Bonus::GUNS, false},
      {WeaponData::NONE, "BR_Gun_NoSlot", Bonus::GUNS, false},
      {"BR_Gun_B", "BR_health", Bonus::CONSUMBLES, true},
      {"BR_Gun_B", "Knight_Head", Bonus::ARMOR, true},
      {"BR_Gun_B", "Stranger_Head", Bonus::ARMOR, false},  // not in the royale's armor catalogue
  };
  for (const auto& c : cases) {
    Own(c.own);
    EXPECT_EQ(RoyaleLoot::Worth(Pickup(c.pickup, c.kind, {})), c.worth) << c.own << " -> " << c.pickup;
  }
}

TEST_F(RoyaleLootTest, ItWalksToTheNearestWorthwhilePickupNotesItWhenTakenAndLeavesARefusedOne) {
  Own("BR_Gun_B");
  Pickup("BR_Gun_A", Bonus::GUNS, {2, 0, 0});  // nearer but weaker than the own gun
  PickupHolder& kit = Pickup("BR_health", Bonus::CONSUMBLES, {6, 0, 0});
  PickupHolder& armor = Pickup("Knight_Head", Bonus::ARMOR, {-10, 0, 0});
  // Measured from the avatar, this stays beyond SeekRadius at each stop of the test: by 10 m at
  // the origin, and still by about 4 m once the avatar stands at x = 6.
  Pickup("BR_far", Bonus::CONSUMBLES, {RoyaleLoot::SeekRadius + 10, 0, 0});

  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::FLY_PARASHUTE;
  EXPECT_FALSE(RoyaleLoot::Goal(*avatar_)) << "not before landing";
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
  EXPECT_EQ(RoyaleLoot::Goal(*avatar_), glm::vec3(6, 0, 0));

  // Goal is asked once beside the kit while it is still active, so that its disappearance before
  // the next call counts as a pickup.
  avatar_->GetTransform().SetPosition({6, 0, 0.5f});
  EXPECT_EQ(RoyaleLoot::Goal(*avatar_), glm::vec3(6, 0, 0));
  kit.isActive = false;  // taken by the touch
  // From x = 6 the armor is about 16 m away, so this step needs a SeekRadius larger than that.
  EXPECT_EQ(RoyaleLoot::Goal(*avatar_), glm::vec3(-10, 0, 0));
  EXPECT_EQ(RoyaleLoot::PickedUp(), std::vector<std::string>{"BR_health"});

  // The armor is refused (still lying there a while after the touch): it is left.
  avatar_->GetTransform().SetPosition({-10, 0, 0});
  // This call finds the avatar at the armor, and the wait for a refusal runs from here.
  EXPECT_EQ(RoyaleLoot::Goal(*avatar_), glm::vec3(-10, 0, 0));
  world_.RunFor(RoyaleLoot::RefusedSeconds + 0.1);
  EXPECT_FALSE(RoyaleLoot::Goal(*avatar_));
  EXPECT_TRUE(armor.isActive);
  EXPECT_EQ(RoyaleLoot::Summary(), "picked up 1: BR_health");
}

}  // namespace
