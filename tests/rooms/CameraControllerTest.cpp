// The look camera: sensitivity and scope scaling, the pitch clamp, the phone's right-half
// finger, and no look or aim assist while a menu panel is open in battle.
#include "rooms/CameraController.h"

#include <gtest/gtest.h>

#include <vector>

#include "LookTestSupport.h"
#include "platform/app/Application.h"
#include "platform/render/Screen.h"
#include "rooms/ModeController.h"
#include "ui/MenuController.h"
#include "ui/QuestionPanel.h"
#include "rooms/MobileCameraRotate.h"

namespace {

class CameraControllerTest : public look_test::LookWorld {
 protected:
  // The yaw turned by one mouse movement of `pixels` to the right.
  float TurnBy(float pixels) {
    Feed().MoveMouse({500.0f, 500.0f});
    Step();
    const float before = Angles().y;
    Feed().MoveMouse({500.0f + pixels, 500.0f});
    Step();
    return Angles().y - before;
  }
};

TEST_F(CameraControllerTest, SensitivityAndScopeScaleTheTurn) {
  MakeLook();
  const float full = TurnBy(20.0f);
  ASSERT_GT(full, 0.0f) << "moving the mouse right turns right";

  struct Case {
    float sensitivity;
    float scope;
    float share;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f}, {1.0f, 4.0f, 0.25f}}) {
    platform::Storage::Protected().SetFloat("Sensitivity", c.sensitivity);
    look->SetScopeCoef(c.scope);
    EXPECT_NEAR(TurnBy(20.0f), full * c.share, 1e-3f) << "sensitivity " << c.sensitivity << " scope " << c.scope;
  }
}

TEST_F(CameraControllerTest, PitchClampsAndYawGrowsPastAFullTurn) {
  MakeLook();
  for (int i = 0; i < 200; ++i) {
    Feed().MoveMouse({500.0f + 40.0f * static_cast<float>(i), 500.0f - 40.0f * static_cast<float>(i)});
    Step();
  }
  EXPECT_FLOAT_EQ(Angles().x, CameraController::MAX_X) << "moving the mouse down looks down, to the limit";
  EXPECT_GT(Angles().y, 360.0f);
  EXPECT_FLOAT_EQ(look->currentViewRotation.x, CameraController::MAX_X);
  for (int i = 0; i < 400; ++i) {
    Feed().MoveMouse({500.0f, 500.0f + 40.0f * static_cast<float>(i)});
    Step();
  }
  EXPECT_FLOAT_EQ(Angles().x, CameraController::MIN_X);
}

TEST_F(CameraControllerTest, PhoneTurnsOnlyByTheFirstFingerOnTheRightHalf) {
  platform::Application::Build().platform = platform::RuntimePlatform::Android;
  platform::Screen::SetResolution(1920, 1080);
  MakeLook();
  ASSERT_NE(dynamic_cast<MobileCameraRotate*>(look->componentRotate.get()), nullptr);

  Feed().BeginTouch(1, {300.0f, 500.0f});
  Step();
  Feed().MoveTouch(1, {1500.0f, 900.0f});
  Step();
  Feed().MoveTouch(1, {1700.0f, 100.0f});
  Step();
  input_test::ExpectVec(Angles(), {0, 0, 0}, "a finger that went down on the left half");
  Feed().EndTouch(1);
  Step();

  Feed().BeginTouch(2, {1200.0f, 500.0f});
  Step();
  Feed().BeginTouch(3, {1400.0f, 500.0f});
  Feed().MoveTouch(2, {1200.0f + 192.0f, 500.0f});  // a tenth of the width
  Step();
  // The first move is measured from where the finger went down: 600 x 0.1 of the width.
  EXPECT_NEAR(Angles().y, 60.0f, 1e-3f);
  Feed().MoveTouch(3, {1900.0f, 500.0f});
  Step();
  EXPECT_NEAR(Angles().y, 60.0f, 1e-3f) << "the second finger is ignored";
}

TEST_F(CameraControllerTest, OpenMenuInBattleStopsLookAndAimAssist) {
  platform::GameObject::Create("Menu")->AddComponent<MenuController>();
  platform::Storage::Protected().SetBool("AutoAim", true);
  MakeLook(true);
  MakeBot({0.3f, 0.0f, 10.0f});  // beside the crosshair: the assist would turn toward it
  Step();
  ModeController::IsInBattle = true;
  QuestionPanel::Show("?", "", "", nullptr, nullptr);
  Step();
  const glm::vec3 before = Angles();
  EXPECT_EQ(TurnBy(20.0f), 0.0f);
  input_test::ExpectVec(Angles(), before, "menu open");

  MenuController::Instance().Get()->CloseAll();
  Step(2);
  Step();
  EXPECT_GT(Angles().y, before.y) << "the assist turns toward the bot once the menu is closed";
}

}  // namespace
