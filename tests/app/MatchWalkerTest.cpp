// The match walker turns its avatar toward the enemy with the mouse, as a person would, and
// walks forward only once it faces it.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "../rooms/InputTestSupport.h"
#include "app/MatchWalker.h"
#include "app/RoyaleLoot.h"
#include "core/ConfigLoader.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/PickupHolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SharedRealtime.h"
#include "scenes/BattleScene.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerTemplate.h"
#include "ui/KeyInputKeeper.h"

namespace {

class MatchWalkerTest : public input_test::InputWorld {
 protected:
  void SetUp() override {
    InputWorld::SetUp();
    platform::ResetSharedRealtime();
  }
  void TearDown() override {
    walker.Release();
    RoyaleLoot::Reset();
    ConfigLoader::ConfigData().clear();
    platform::ResetSharedRealtime();
    InputWorld::TearDown();
  }

  // A landed royale player at the origin (standing still: its body off) and an enemy's copy
  // at `enemyAt`.
  PlayerManager_2* LandedInARoyale(const glm::vec3& enemyAt) {
    PlayerTemplate::Register();
    ConfigLoader::ConfigData()["StartXP"] = "100";
    // The avatar as a match scene makes it; the royale's rules from then on.
    ModeController::SetModeGame(GameMode::Bot_Death_Match);
    platform::GameObject::Create("Respawn")->GetTransform().SetPosition({0, 1, 0});
    BattleScene::AddMatchObjects();
    if (!GlobalVariables::myPlayer) return nullptr;
    ModeController::SetModeGame(GameMode::Battle_Royale);
    auto* mine = GlobalVariables::myPlayer->GetComponent<PlayerManager_2>();
    mine->motor.body->SetEnabled(false);
    platform::GameObject* enemy = platform::GameObject::Create("Enemy");
    enemy->AddComponent<platform::NetworkView>()->SetSceneViewId(5, other);
    enemy_ = enemy->AddComponent<PlayerManager_2>();
    world->RunFor(0.3);
    mine->GetTransform().SetPosition({0, 1, 0});
    enemy->GetTransform().SetPosition(enemyAt);
    enemy_->realPosition = enemyAt;
    BattleRoyaleController::startPlayerState = BattleRoyaleController::StartPlayerState::INBATTLE;
    GlobalVariables::maxPlayerHealth = 100;
    GlobalVariables::playerHealth = 100;
    GlobalVariables::playerArmor = 0;
    return mine;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      walker.Frame();
      Step();
    }
  }
  static bool Held(const char* key) { return platform::Input::GetKey(KeyInputKeeper::GetKeyCode(key)); }

  PlayerManager_2* enemy_ = nullptr;

  static float Yaw(const platform::Transform& t) {
    const glm::vec3 forward = t.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  MatchWalker walker;
  std::shared_ptr<platform::RealtimeClient> other = platform::RealtimeClient::Create();
};

TEST_F(MatchWalkerTest, TurnsTowardTheEnemyWithTheMouseThenWalksForward) {
  PlayerTemplate::Register();
  ConfigLoader::ConfigData()["StartXP"] = "100";
  ModeController::SetModeGame(GameMode::Bot_Death_Match);
  platform::GameObject::Create("Respawn")->GetTransform().SetPosition({0, 1, 0});
  BattleScene::AddMatchObjects();
  ASSERT_TRUE(GlobalVariables::myPlayer);
  platform::Transform& mine = GlobalVariables::myPlayer->GetTransform();
  GlobalVariables::myPlayer->GetComponent<PlayerManager_2>()->motor.body->SetEnabled(false);
  // An enemy 30 m away on the avatar's right.
  platform::GameObject* enemy = platform::GameObject::Create("Enemy");
  // Another client's view, never this program's avatar.
  enemy->AddComponent<platform::NetworkView>()->SetSceneViewId(5, other);
  auto* copy = enemy->AddComponent<PlayerManager_2>();
  world->RunFor(0.3);
  // Placed once its start is over (a new avatar goes to the spawn point).
  enemy->GetTransform().SetPosition({30, 1, 0});
  copy->realPosition = {30, 1, 0};  // a copy stays where the stream last put it
  ASSERT_EQ(PlayerManager_2::Mine(), GlobalVariables::myPlayer->GetComponent<PlayerManager_2>());
  const platform::KeyCode up = KeyInputKeeper::GetKeyCode("Up");

  walker.Frame();
  Step();
  EXPECT_NE(walker.Target(), nullptr);
  EXPECT_FALSE(platform::Input::GetKey(up)) << "facing away, it turns first";
  const float firstTurn = Yaw(mine);
  EXPECT_GT(firstTurn, 0.0f) << "it turns right, toward the enemy";
  EXPECT_LT(firstTurn, 90.0f) << "a capped turn, not a snap";
  for (int i = 0; i < 120; ++i) {
    walker.Frame();
    Step();
  }
  EXPECT_NEAR(Yaw(mine), 90.0f, 2.0f) << "it settles facing the enemy";
  EXPECT_TRUE(platform::Input::GetKey(up)) << "and walks forward";
}

// In a capture-point match the walker heads for the point and stands still in its middle.
TEST_F(MatchWalkerTest, InACapturePointMatchItWalksToThePointAndStaysThere) {
  PlayerTemplate::Register();
  ConfigLoader::ConfigData()["StartXP"] = "100";
  ModeController::SetModeGame(GameMode::Capture_Point);
  ModeController::isOnline = false;  // the avatar is made offline here
  platform::GameObject::Create("Respawn")->GetTransform().SetPosition({0, 1, 0});
  platform::GameObject::Create("CapturePoint")->GetTransform().SetPosition({-25, 0, 0});
  BattleScene::AddMatchObjects();
  ASSERT_TRUE(GlobalVariables::myPlayer);
  platform::Transform& mine = GlobalVariables::myPlayer->GetTransform();
  GlobalVariables::myPlayer->GetComponent<PlayerManager_2>()->motor.body->SetEnabled(false);
  world->RunFor(0.3);
  const platform::KeyCode up = KeyInputKeeper::GetKeyCode("Up");
  for (int i = 0; i < 150; ++i) {
    walker.Frame();
    Step();
  }
  EXPECT_NEAR(Yaw(mine), -90.0f, 2.0f) << "it faces the point";
  EXPECT_TRUE(platform::Input::GetKey(up)) << "and walks to it";
  mine.SetPosition({-24, 0, 0.5f});
  walker.Frame();
  Step();
  EXPECT_FALSE(platform::Input::GetKey(up)) << "in the middle it stays";
}

// Hurt, with an enemy in sight, the walker takes cover: the nearest spot it can walk to
// straight that the map hides from the enemy (here round the end of a long wall that runs
// beside the line between them), and fights on where nothing near hides it.
TEST_F(MatchWalkerTest, HurtItMovesToASpotTheMapHidesFromTheEnemyOrFightsOnWithoutOne) {
  PlayerTemplate::Register();
  ConfigLoader::ConfigData()["StartXP"] = "100";
  ModeController::SetModeGame(GameMode::Bot_Death_Match);
  platform::GameObject::Create("Respawn")->GetTransform().SetPosition({0, 0, 0});
  platform::GameObject* floor = platform::GameObject::Create("Floor");
  floor->AddComponent<platform::BoxCollider>(glm::vec3(100, 1, 100));
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  BattleScene::AddMatchObjects();
  ASSERT_TRUE(GlobalVariables::myPlayer);
  auto* mine = GlobalVariables::myPlayer->GetComponent<PlayerManager_2>();
  mine->motor.body->SetEnabled(false);
  platform::GameObject* enemy = platform::GameObject::Create("Enemy");
  enemy->AddComponent<platform::NetworkView>()->SetSceneViewId(5, other);
  auto* copy = enemy->AddComponent<PlayerManager_2>();
  world->RunFor(0.3);
  mine->GetTransform().SetPosition({0, 0, 0});
  enemy->GetTransform().SetPosition({30, 0, 0});
  copy->realPosition = {30, 0, 0};
  GlobalVariables::maxPlayerHealth = 100;
  GlobalVariables::playerHealth = 40;

  // Nothing stands between them: nowhere to hide, it fights.
  EXPECT_FALSE(MatchWalker::FindCover(*mine, *copy));
  walker.Frame();
  Step();
  EXPECT_FALSE(walker.InCover());
  EXPECT_EQ(walker.Target(), copy);

  // A wall from just left of the avatar toward the enemy, 2 m to its side.
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  wall->AddComponent<platform::BoxCollider>(glm::vec3(21, 4, 0.2f));
  wall->GetTransform().SetPosition({9.5f, 2, 2});
  Step();
  const std::optional<glm::vec3> cover = MatchWalker::FindCover(*mine, *copy);
  ASSERT_TRUE(cover);
  EXPECT_NEAR(cover->x, -2.12f, 0.05f);
  EXPECT_NEAR(cover->z, 2.12f, 0.05f);
  EXPECT_NEAR(cover->y, 0.0f, 0.05f) << "on the ground";
  // Once the cooldown of the failed search is over, it goes there instead of fighting.
  world->RunFor(MatchWalker::CoverCooldownSeconds);
  walker.Frame();
  Step();
  EXPECT_TRUE(walker.InCover());
  EXPECT_EQ(walker.Target(), nullptr) << "no fire from cover";
  // Healed, it comes out and fights again.
  GlobalVariables::playerHealth = 100;
  walker.Frame();
  Step();
  EXPECT_FALSE(walker.InCover());
  EXPECT_EQ(walker.Target(), copy);
}

// A royale looter never turns its back on an enemy it sees: the crosshair stays on the enemy
// while the movement keys take it sideways to the loot, and it fires once the enemy is in reach.
TEST_F(MatchWalkerTest, ARoyaleLooterKeepsItsCrosshairOnAnEnemyInSightAndStrafesToTheLoot) {
  PlayerManager_2* mine = LandedInARoyale({30, 1, 0});  // east, within the reach of any gun
  ASSERT_TRUE(mine);
  platform::GameObject* loot = platform::GameObject::Create("BR_health");
  loot->GetTransform().SetPosition({0, 1, -20});  // south
  auto* holder = loot->AddComponent<BattleRoyale::PickupHolder>();
  holder->ItemKey = "BR_health";
  holder->type = BattleRoyale::PickupHolder::GroupBonus::CONSUMBLES;
  Frames(120);
  EXPECT_NEAR(Yaw(mine->GetTransform()), 90.0f, 2.0f) << "it faces the enemy";
  EXPECT_EQ(walker.Target(), enemy_) << "in reach: it fires";
  EXPECT_TRUE(Held("Right")) << "the loot lies on its right";
  EXPECT_FALSE(Held("Up") || Held("Down") || Held("Left"));

  // Far out of reach it still watches the enemy, holding its fire.
  enemy_->GetTransform().SetPosition({1000, 1, 0});
  enemy_->realPosition = {1000, 1, 0};
  Frames(5);
  EXPECT_EQ(walker.Target(), nullptr);
  EXPECT_NEAR(Yaw(mine->GetTransform()), 90.0f, 2.0f);
  EXPECT_TRUE(Held("Right"));
}

// Just landed with nobody in sight, a royale player looks round before it walks; shot at by
// an enemy it cannot see, it turns to the shooter at once and answers.
TEST_F(MatchWalkerTest, ARoyalePlayerLooksAroundOnLandingAndTurnsToAShooterItCannotSee) {
  PlayerManager_2* mine = LandedInARoyale({30, 1, 0});
  ASSERT_TRUE(mine);
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  wall->AddComponent<platform::BoxCollider>(glm::vec3(0.2f, 10, 10));
  wall->GetTransform().SetPosition({15, 1, 0});
  Step();
  const float before = Yaw(mine->GetTransform());
  Frames(30);
  EXPECT_GT(std::abs(Yaw(mine->GetTransform()) - before), 30.0f) << "it looks round";
  EXPECT_FALSE(Held("Up")) << "before it walks";
  EXPECT_EQ(walker.Target(), nullptr) << "nobody in sight";

  GlobalVariables::playerHealth = 82;  // a shot from behind the wall
  Frames(60);
  EXPECT_EQ(walker.Target(), enemy_);
  EXPECT_TRUE(walker.Answering()) << "its trigger answers as the sight comes round";
  EXPECT_NEAR(Yaw(mine->GetTransform()), 90.0f, 2.0f) << "it faces the shooter";
  world->RunFor(MatchWalker::UnderFireSeconds);
  Frames(1);
  EXPECT_FALSE(walker.Answering()) << "no longer under fire";
}

}  // namespace
