// The main job's royale player: once landed it taps a quick-craft button that offers an item.
#include <gtest/gtest.h>

#include <string_view>

#include "app/RoyaleMatch.h"
#include "core/GlobalVariables.h"
#include "match/BattleRoyalePanel.h"
#include "match/BlueprintController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleItem.h"
#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/object/GameObject.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "tests/support/CleanRun.h"

namespace {

// Drives one RoyaleMatch frame in the air and one on the ground against the same ready button, so
// the start state is the only input the test changes between them. The craft is then checked from
// three sides: the item, the resource spent and the button.
TEST(RoyaleMatchTest, OnceLandedThePlayerQuickCraftsWhatIsOffered) {
  platform::TestWorld world;
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view("@BR_Guns BR_Gun_A\nSlot=1\nRank=1\nres1=1\n")));
  ModeController::SetModeGame(GameMode::Battle_Royale);
  platform::GameObject* avatar = platform::GameObject::Create("Player");
  GlobalVariables::myPlayer = avatar;
  GlobalVariables::SetMyPlayerManager(avatar->AddComponent<PlayerManager_2>());
  // The panel has to exist before the pickup below, whose refresh is what makes its first button
  // ready.
  BattleRoyalePanel* hud = platform::GameObject::Create("BattleRoyaleUI")->AddComponent<BattleRoyalePanel>();
  BattleRoyaleCraftState::Resource().AddResPickup(std::vector<int32_t>{1});  // refreshes the buttons
  const BattleRoyale::Item& gun = *BlueprintController::Instance().FindByName("BR_Gun_A");
  // Checked before any frame runs; with no ready button, the in-air check would pass without
  // proving anything.
  ASSERT_EQ(hud->FastUpgrades[0]->GetState(), FastUpgradeButton::State::READY);

  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::FLY_FREE;
  RoyaleMatch::Frame();
  EXPECT_FALSE(gun.created) << "not in the air";
  BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
  RoyaleMatch::Frame();
  EXPECT_TRUE(gun.created);
  // The pickup gave 1 and the gun's res1 price is 1, so 1 - 1 leaves 0.
  EXPECT_EQ(BattleRoyaleCraftState::Resource().GetAmount(BattleRoyaleResources::ResType::STEEL), 0);
  EXPECT_EQ(hud->FastUpgrades[0]->GetState(), FastUpgradeButton::State::DISABLED);
}

}  // namespace
