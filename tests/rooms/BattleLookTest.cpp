// The look camera a battle scene places: it is handed the own avatar once that is created,
// keeps the spawn rotation and turns the avatar with the mouse.
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "InputTestSupport.h"
#include "core/ConfigLoader.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/realtime/SharedRealtime.h"
#include "scenes/BattleScene.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerTemplate.h"

namespace {

class BattleLookTest : public input_test::InputWorld {
 protected:
  void SetUp() override {
    InputWorld::SetUp();
    platform::ResetSharedRealtime();
  }
  void TearDown() override {
    ConfigLoader::ConfigData().clear();
    platform::ResetSharedRealtime();
    InputWorld::TearDown();
  }

  // Degrees clockwise seen from above from +z to the avatar's forward.
  static float Yaw(const platform::Transform& t) {
    const glm::vec3 forward = t.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
  }
};

TEST_F(BattleLookTest, TheMouseTurnsTheOwnAvatarFromItsSpawnRotation) {
  PlayerTemplate::Register();
  ConfigLoader::ConfigData()["StartXP"] = "100";
  ModeController::SetModeGame(GameMode::Bot_Death_Match);
  platform::GameObject* spawn = platform::GameObject::Create("Respawn");
  spawn->GetTransform().SetPosition({4, 1, 4});
  spawn->GetTransform().SetEulerAngles({0, 90, 0});
  // The pointer rests where it starts before the look can see it move.
  Feed().MoveMouse({500.0f, 500.0f});
  Step();
  BattleScene::AddMatchObjects();
  ASSERT_TRUE(GlobalVariables::myPlayer);
  platform::Transform& avatar = GlobalVariables::myPlayer->GetTransform();
  auto* manager = GlobalVariables::myPlayer->GetComponent<PlayerManager_2>();
  ASSERT_NE(manager, nullptr);
  manager->motor.body->SetEnabled(false);
  world->RunFor(0.3);  // the look finds the avatar
  EXPECT_NEAR(Yaw(avatar), 90.0f, 1e-2f) << "the look starts from the spawn rotation";

  // 20 pixels at the default sensitivity 0.5: 20 * 0.1 * 8 * 0.5 degrees.
  Feed().MoveMouse({520.0f, 500.0f});
  Step();
  EXPECT_NEAR(Yaw(avatar), 98.0f, 1e-2f) << "moving the mouse right turns the avatar right";
  Feed().MoveMouse({470.0f, 500.0f});
  Step();
  EXPECT_NEAR(Yaw(avatar), 78.0f, 1e-2f) << "and left turns it left";
  EXPECT_NEAR(avatar.EulerAngles().z, 0.0f, 1e-3f) << "the avatar does not roll";
}

}  // namespace
