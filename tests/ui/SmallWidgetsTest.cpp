// Small scene widgets: the text of an overhead name tag and the touch relay of 3D objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreReset.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/runtime/PlatformRuntime.h"
#include "ui/ChangeCameraNames.h"
#include "ui/ClickableObject.h"
#include "ui/hud/UIFollowTargetNamePlate.h"

namespace {

TEST(NameTagText, ANicknameIsShownWithoutMarkupAndCutAfterTwentyFiveCharacters) {
  struct Case {
    const char* prefix;
    std::string nickname;
    std::string shown;
  };
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  const std::string cyrillic30 = [] {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "\xD0\xB6";  // two bytes each
    return text;
  }();
  for (const Case& c : {Case{"", thirty, thirty.substr(0, 25)}, Case{"", thirty.substr(0, 25), thirty.substr(0, 25)},
                        Case{"7. ", thirty, "7. " + thirty.substr(0, 25)}, Case{"", "[ff0000]Bob[-]", "Bob"},
                        Case{"", cyrillic30, cyrillic30.substr(0, 50)}, Case{"", "", ""}}) {
    EXPECT_EQ(ChangeCameraNames::TagText(c.prefix, c.nickname), c.shown) << c.nickname;
  }
}

class SmallWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();  // the test world's engine reset forgot the input hook
    platform::Screen::SetResolution(1920, 1080);
    platform::GameObject* eye = platform::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::Physics::Reset();
    platform::Screen::Reset();
  }

  platform::TestWorld world;
};

TEST_F(SmallWidgetsTest, ATagCarriesAPlateWithTheCutNicknameOverItsAvatar) {
  auto player = std::make_shared<platform::RealtimePlayer>(std::weak_ptr<platform::RealtimeClient>(), 1, true);
  ASSERT_TRUE(player->SetNickName("abcdefghijklmnopqrstuvwxyz0123"));
  platform::GameObject* avatar = platform::GameObject::Create("Avatar");
  avatar->GetTransform().SetPosition({0, 0, 10});
  platform::GameObject* tag = ChangeCameraNames::CreateName(player, *avatar);
  auto* plate = tag->GetComponent<UIFollowTargetNamePlate>();
  ASSERT_NE(plate, nullptr);
  plate->isActive = true;
  world.Step(2);
  std::optional<UIFollowTargetNamePlate::Plate> drawn = plate->OnGUI();
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(drawn->text, "abcdefghijklmnopqrstuvwxy");
}

// A box straight ahead of the camera, and touches at the centre of the screen.
class ClickableObjectTest : public SmallWidgetsTest {
 protected:
  void SetUp() override {
    SmallWidgetsTest::SetUp();
    platform::GameObject* box = platform::GameObject::Create("Box");
    box->GetTransform().SetPosition({0, 0, 10});
    box->AddComponent<platform::BoxCollider>(glm::vec3(2.0f));
    clickable = box->AddComponent<ClickableObject>();
    clickable->onPressDown += {this, &ClickableObjectTest::Pressed};
    clickable->onPressUp += {this, &ClickableObjectTest::Released};
    clickable->onClick += {this, &ClickableObjectTest::Clicked};
  }
  void Pressed() { ++presses; }
  void Released() { ++releases; }
  void Clicked() { ++clicks; }

  void Touch(glm::vec2 at, double holdSeconds) {
    platform::Input::Feed().BeginTouch(1, at);
    world.Step();
    world.RunFor(holdSeconds);
    platform::Input::Feed().EndTouch(1);
    world.Step(2);
  }

  ClickableObject* clickable = nullptr;
  int presses = 0, releases = 0, clicks = 0;
};

TEST_F(ClickableObjectTest, AReleaseWithinTheClickPeriodIsAClick) {
  struct Case {
    double hold;
    int clicks;
  };
  const glm::vec2 centre{960, 540};
  for (const Case& c : {Case{0.1, 1}, Case{0.25, 1}, Case{0.5, 0}}) {
    presses = releases = clicks = 0;
    Touch(centre, c.hold);
    EXPECT_EQ(presses, 1) << c.hold;
    EXPECT_EQ(releases, 1) << c.hold;
    EXPECT_EQ(clicks, c.clicks) << c.hold;
  }
  presses = releases = clicks = 0;
  Touch({10, 10}, 0.1);  // beside the box
  EXPECT_EQ(presses + releases + clicks, 0);
}

}  // namespace
