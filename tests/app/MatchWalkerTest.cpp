// The match walker turns its avatar toward the enemy with the mouse, as a person would, and
// walks forward only once it faces it.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "../rooms/InputTestSupport.h"
#include "app/MatchWalker.h"
#include "core/ConfigLoader.h"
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
    ConfigLoader::ConfigData().clear();
    platform::ResetSharedRealtime();
    InputWorld::TearDown();
  }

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

}  // namespace
