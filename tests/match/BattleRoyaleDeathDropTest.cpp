// What a finally dead battle-royale player leaves on the ground: the gun in hand unless it
// is the start gun, and the resources when there are any; nothing without a rebirth.
#include <gtest/gtest.h>

#include <vector>

#include "../rooms/OfflineAvatarFixture.h"
#include "core/Events.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/object/GameObject.h"
#include "rooms/ModeController.h"
#include "rooms/SceneObjectInstantiater.h"
#include "server/userdata/WeaponData.h"

namespace {

using Kind = SceneObjectInstantiater::TYPEOBJECT;
using LiveState = BattleRoyaleController::PlayerLiveState;

// Kills the own avatar with a chosen gun in hand and reads the drops from the scene-object list.
// SetUp publishes the object list and adds the battle-royale scene before the avatar is spawned;
// DieHolding then raises the death event and Drops lists the kinds that appeared. The live state
// has to be set before the death, since it decides whether anything is dropped.
class BattleRoyaleDeathDropTest : public rooms_test::OfflineAvatarFixture {
 protected:
  std::string Catalog() const override {
    return std::string(rooms_test::kFlatMapCatalog) + R"(@BR_Guns BR_Rifle
Slot=1
ItemID=12
@BR_Guns BR_Weapon_82
Slot=1
ItemID=82
)";
  }
  void SetUp() override {
    OfflineAvatarFixture::SetUp();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    objects = platform::GameObject::Create("SceneObjects")->AddComponent<SceneObjectInstantiater>();
    SceneObjectInstantiater::Instance = platform::Ref<SceneObjectInstantiater>(objects);
    platform::GameObject::Create("BattleRoyaleScene")->AddComponent<BattleRoyaleScene>();
    world.Step();
    Spawn({10.0f, 0.0f, 0.0f});
  }
  void DieHolding(const char* gun) {
    WeaponData::Instance().currentWeapons[0] = gun;
    // Slot 0 is tried first, and slot 1 is selected if the gun is not the one in hand after that.
    // A failed assertion leaves only this helper, so the death event is then not raised.
    WeaponData::Instance().SetLastSlot(0);
    if (WeaponData::Instance().GetLastWeapon() != gun) WeaponData::Instance().SetLastSlot(1);
    ASSERT_EQ(WeaponData::Instance().GetLastWeapon(), gun);
    Events::OnMyPlayerDeath();
  }
  std::vector<Kind> Drops() const {
    std::vector<Kind> kinds;
    for (const auto& [id, object] : objects->listSceneObjects) kinds.push_back(object._typeObject);
    return kinds;
  }

  SceneObjectInstantiater* objects = nullptr;
};

TEST_F(BattleRoyaleDeathDropTest, OnlyAFinalDeathAfterARebirthDropsAndTheStartGunStays) {
  // The glass is there for both deaths, so the empty result of the first comes from the missing
  // rebirth and not from empty pockets.
  BattleRoyaleCraftState::Resource().AddResByResType(BattleRoyaleResources::ResType::GLASS, 2);
  BattleRoyaleController::playerLiveState = LiveState::NonRebirth;
  DieHolding("BR_Rifle");
  EXPECT_TRUE(Drops().empty()) << "no rebirth: nothing";

  BattleRoyaleController::playerLiveState = LiveState::Rebirth;
  DieHolding("BR_Weapon_82");
  ASSERT_EQ(Drops(), (std::vector<Kind>{Kind::RESOURCE_PICKUPS})) << "the start gun is never dropped";
  const auto& bundle = objects->listSceneObjects.begin()->second;
  ASSERT_TRUE(bundle._res.has_value());
  // Both units are still there, so the first death took nothing from the store.
  EXPECT_EQ((*bundle._res)[1], 2);
  // Resources land on the lower side of x = 10 and a gun on the higher side, so the two drops do
  // not share a spot.
  EXPECT_NEAR(bundle._position.x, 10.0f - BattleRoyaleScene::DropOffset, 1e-3f);
}

TEST_F(BattleRoyaleDeathDropTest, ARebornPlayerWithoutResourcesLeavesOnlyTheGun) {
  BattleRoyaleController::playerLiveState = LiveState::Rebirth;
  DieHolding("BR_Rifle");
  // The exact list also rules out an empty resource bundle beside the gun.
  ASSERT_EQ(Drops(), (std::vector<Kind>{Kind::GUNS}));
  EXPECT_NEAR(objects->listSceneObjects.begin()->second._position.x, 10.0f + BattleRoyaleScene::DropOffset, 1e-3f);
}

}  // namespace
