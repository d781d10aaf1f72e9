#pragma once
// The builder scene, offline, with the shipped game data and a player who owns some blocks:
// the palette's slots are dragged onto the map with the mouse, as a player does.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/gamedata/GameData.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UI.h"
#include "core/GameModules.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserCraftItems.h"
#include "tests/support/CleanRun.h"
#include "tests/support/FrameWait.h"

namespace builder_test {

inline std::string ReadGameData() {
  std::optional<platform::TextAsset> text = platform::Resources::LoadText("gamedata/GameData.txt");
  return text ? text->text : "";
}

class BuilderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();  // the test world's engine reset forgot the frame hooks
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(ReadGameData())));
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameModules::Installed().GameDataLoaded();
    Own(1, 5);   // a 2 m cube, category 1
    Own(7, 2);   // another cube of category 1
  }
  void TearDown() override { platform::ResetSharedGameData(); }

  static void Own(int id, int amount) {
    DataTransfer::AuthoriData::UserCraftItems::UserCraftBlock block;
    block.Id = static_cast<int16_t>(id);
    block.Amount = amount;
    DataTransfer::AuthoriData::UserCraftItems::UserBlocks[id] = block;
  }

  void OpenBuilder() {
    ASSERT_TRUE(platform::SceneManager::LoadScene("Builder"));
    world.Step(2);
    ASSERT_TRUE(BuilderController::Instance);
  }

  static glm::vec2 ScreenPoint(const glm::vec3& worldPoint) {
    return glm::vec2(platform::Camera::Main()->WorldToScreenPoint(worldPoint));
  }

  // Drags the palette slot onto the ground at `at` and lets go; the element made, or null.
  platform::GameObject* Drag(const std::string& slotPath, const glm::vec3& at, int heldFrames = 6) {
    const int width = platform::Application::Screen().width;
    platform::Input::Feed().MoveMouse({width * 0.9f, 300.0f});
    world.Step();
    EXPECT_TRUE(platform::UI::Press(slotPath, true)) << slotPath;
    platform::Input::Feed().MoveMouse(ScreenPoint(at));
    world.Step(heldFrames);
    platform::Ref<BuildElement> held(HeldElement());
    platform::Input::Feed().PressMouseButton(0);
    world.Step();
    platform::Input::Feed().ReleaseMouseButton(0);
    world.Step(2);
    platform::UI::Press(slotPath, false);
    world.Step();
    // A removed element reads as gone: only what still stands is returned.
    return held ? &held->GetGameObject() : nullptr;
  }

  static BuildElement* HeldElement() {
    for (BuildElement* element : platform::Object::FindObjectsOfType<BuildElement>()) {
      if (element->state == BuildElement::State::Translate ||
          element->state == BuildElement::State::TranslateOnObjectGreen) {
        return element;
      }
    }
    return nullptr;
  }

  static int Used(const std::string& name) { return BuilderController::UsedElements[name]; }

  platform::TestWorld world;
};

}  // namespace builder_test
