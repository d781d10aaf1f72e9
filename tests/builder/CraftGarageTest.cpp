// The craft screens' garage widgets in the real garage: the player's id label and its copy
// button, and the garage camera flying to the craft view with the craft face and back.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "builder/CraftScreenWidgets.h"
#include "core/GameModules.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "server/library/Settings.h"
#include "ui/MainScreenController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"

namespace builder_test {
namespace {

constexpr const char* kMain = "GarageUI/MainScreen/Main";

class CraftGarageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
  }
  void LoadGarage() {
    ASSERT_TRUE(platform::SceneManager::LoadScene("GaragePlayer"));
    world.Step(3);
    // The task panel opens by itself on a new player's first visit.
    MenuController::Instance()->CloseAll();
    world.Step(2);
  }
  static glm::vec3 CameraPosition() {
    platform::GameObject* camera = platform::GameObject::Find("GarageCamera");
    return camera ? camera->GetTransform().LocalPosition() : glm::vec3(-1.0f);
  }

  platform::TestWorld world;
};

TEST_F(CraftGarageTest, ThePlayerIdIsShownAndCopiedToTheClipboard) {
  ASSERT_TRUE(DAL::Settings::SetUserId(90071992547409));
  LoadGarage();
  platform::GameObject* label = platform::UI::Find(std::string(kMain) + "/PlayerId/Id");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<platform::UILabel>()->Text(), "90071992547409");
  ASSERT_TRUE(platform::UI::Click(std::string(kMain) + "/PlayerId/ButtonCopyId"));
  EXPECT_EQ(platform::Clipboard::Text(), "90071992547409");
}

TEST_F(CraftGarageTest, TheCameraFliesToTheCraftViewWithTheCraftFaceAndBackInAThirdOfASecond) {
  LoadGarage();
  const BuildingCameraAnimation defaults;
  ASSERT_EQ(CameraPosition(), defaults.startPosition);

  ASSERT_TRUE(platform::UI::Click(std::string(kMain) + "/ButtonCraft"));
  ASSERT_EQ(MainScreenController::Instance()->_state, MainScreenController::State::BUILD);
  world.RunFor(0.15);
  const glm::vec3 halfway = CameraPosition();
  EXPECT_GT(glm::distance(halfway, defaults.startPosition), 0.5f);
  EXPECT_GT(glm::distance(halfway, defaults.cameraHorsePosition), 0.5f) << "still on its way";
  world.RunFor(0.3);
  EXPECT_EQ(CameraPosition(), defaults.cameraHorsePosition) << "the last frame sets the end exactly";

  // Closing the craft face while a menu is open keeps the face, and the camera stays.
  MenuEvents::OpenMenuEvent(MenuType::Craft);
  world.Step(2);
  ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Build/ButtonClose"));
  world.RunFor(0.5);
  EXPECT_EQ(CameraPosition(), defaults.cameraHorsePosition);
  MenuController::Instance()->CloseAll();
  world.Step(2);

  ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Build/ButtonClose"));
  ASSERT_EQ(MainScreenController::Instance()->_state, MainScreenController::State::MAIN);
  world.RunFor(0.5);
  EXPECT_EQ(CameraPosition(), defaults.startPosition);
}

}  // namespace
}  // namespace builder_test
