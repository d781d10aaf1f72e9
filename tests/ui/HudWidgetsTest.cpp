// The battle HUD widgets and the generic interface widgets: the health bar, the sight, the
// swipe detector, the running light and the radio group, driven frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalVariables.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "tests/support/CleanRun.h"
#include "ui/HPBar.h"
#include "ui/RadioGroupObject.h"
#include "ui/Sight.h"
#include "ui/SwipeDetector.h"
#include "ui/UIRunningLight.h"

namespace {

// Drives battle and general interface widgets in a bare world, mostly under one stand-alone HUD
// object. Each widget is reached the way the game reaches it: the health bar through a static
// event and global values, the sight through a setter, the swipe detector through fed touches, the
// running light and the radio group through frames. SetUp makes the world before wiring the
// platform and creating the HUD object, and that object's raw pointer is good only until TearDown
// drops the world.
class HudWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();  // input and the mixer run with the frames
    hud = platform::GameObject::Create("InterfaceController");
  }
  void TearDown() override { world.reset(); }

  std::unique_ptr<platform::TestWorld> world;
  platform::GameObject* hud = nullptr;
};

TEST_F(HudWidgetsTest, TheHealthBarRedrawsOnEveryHealthOrArmorChange) {
  // Both maxima come before the bar is created, because the bar copies the maximum health into the
  // player's health when it starts.
  GlobalVariables::maxPlayerHealth = 100.0f;
  GlobalVariables::maxPlayerArmor = 0.0f;
  HPBar* bar = HPBar::Create(*hud);
  world->Step();
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f) << "a new bar starts the player at full health";
  EXPECT_FALSE(bar->armorSprite->GetGameObject().ActiveSelf());
  EXPECT_TRUE(bar->health_icon->ActiveSelf());

  const struct {
    float health, armor;
    float fill, armorFill;
    bool low;
  } cases[] = {
      {20.0f, 0.0f, 0.2f, 0.0f, false},  // exactly a fifth: not low yet
      {19.9f, 0.0f, 0.199f, 0.0f, true},
      {80.0f, 30.0f, 0.8f, 0.5f, false},  // no maximum armor: 60 fills the bar
  };
  for (const auto& c : cases) {
    // Health and armor are both written before the event. No frame runs before the checks, so the
    // redraw has to happen inside Invoke.
    GlobalVariables::playerHealth = c.health;
    GlobalVariables::playerArmor = c.armor;
    HPBar::OnUpdateHPBar.Invoke();
    EXPECT_NEAR(bar->mySprite->FillAmount(), c.fill, 1e-5f) << c.health;
    EXPECT_NEAR(bar->lowMySprite->FillAmount(), c.fill, 1e-5f);
    EXPECT_EQ(bar->lowHP->ActiveSelf(), c.low) << c.health;
    EXPECT_EQ(bar->armorSprite->GetGameObject().ActiveSelf(), c.armor > 0);
    // The armor fill matters only while its sprite is visible; without armor the health icon takes
    // its place.
    if (c.armor > 0) {
      EXPECT_FLOAT_EQ(bar->armorSprite->FillAmount(), c.armorFill);
    }
    EXPECT_EQ(bar->health_icon->ActiveSelf(), c.armor <= 0);
  }
  // Health is still 80 here, so the share would be a division by zero; the bar must give 0
  // instead.
  GlobalVariables::maxPlayerHealth = 0.0f;
  HPBar::OnUpdateHPBar.Invoke();
  EXPECT_FLOAT_EQ(bar->mySprite->FillAmount(), 0.0f) << "no maximum health: an empty fill";

  // Destroyed immediately and not at the end of a frame, so the next Invoke would reach a dead bar
  // if it were still subscribed.
  platform::Object::DestroyImmediate(&bar->GetGameObject());
  HPBar::OnUpdateHPBar.Invoke();  // a destroyed bar no longer listens
}

// The offset is half the spread, kept between 3 and 999: spread 4 gives 2 and is raised to 3, 10
// gives 5, and 2000 gives 1000 and is cut to 999. All four marks get the same offset on their
// local y.
TEST_F(HudWidgetsTest, TheSightMarksMoveOutWithHalfTheSpreadWithinTheirLimits) {
  Sight* sight = Sight::Create(*hud);
  for (const auto& [spread, offset] : {std::pair{4.0f, 3.0f}, std::pair{10.0f, 5.0f}, std::pair{2000.0f, 999.0f}}) {
    sight->SetSpread(spread);
    for (platform::Transform* part : {sight->_upSight.Get(), sight->_leftSight.Get(), sight->_rightSight.Get(),
                                      sight->_bottomSight.Get()}) {
      EXPECT_EQ(part->LocalPosition(), glm::vec3(0.0f, offset, 0.0f)) << spread;
    }
  }
}

// A swipe of 60 px in 0.3 s counts, while 40 px or a time of 0.6 s does not. A tap is a separate,
// much shorter movement, so a gesture in between fires nothing.
TEST_F(HudWidgetsTest, ASwipeFiresOnlyItsDirectionWhenLongAndFastEnough) {
  auto* detector = hud->AddComponent<TS_SwipeDetector>();
  std::vector<std::string> fired;
  detector->OnSwipeLeft.push_back([&fired] { fired.push_back("left"); });
  detector->OnSwipeRight.push_back([&fired] { fired.push_back("right"); });
  detector->OnSwipeUp.push_back([&fired] { fired.push_back("up"); });
  detector->OnSwipeDown.push_back([&fired] { fired.push_back("down"); });
  detector->OnTap.push_back([&fired] { fired.push_back("tap"); });
  // Plays one touch from start to end and returns what fired. The list is cleared first, so each
  // result belongs to a single gesture.
  auto gesture = [&](glm::vec2 from, glm::vec2 to, double seconds) {
    fired.clear();
    platform::Input::Feed().BeginTouch(1, from);
    // The input must take in the new touch in a frame before the detector is told of the press.
    world->Step();
    detector->OnPress(true);
    // Turns seconds into frames at 60 per second, rounded: 0.3 s becomes 18. The last move then
    // lands exactly on the end point.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 1; i <= frames; ++i) {
      platform::Input::Feed().MoveTouch(1, from + (to - from) * (static_cast<float>(i) / frames));
      world->Step();
    }
    // The release reaches the detector only through the input; OnPress is not called with false.
    platform::Input::Feed().EndTouch(1);
    world->Step();
    return fired;
  };
  EXPECT_EQ(gesture({200, 100}, {140, 100}, 0.3), std::vector<std::string>{"left"});
  EXPECT_TRUE(gesture({200, 100}, {160, 100}, 0.2).empty()) << "40 px is neither a swipe nor a tap";
  EXPECT_TRUE(gesture({200, 100}, {140, 100}, 0.6).empty()) << "too slow";
  EXPECT_EQ(gesture({200, 100}, {260, 160}, 0.2), std::vector<std::string>{"up"}) << "a diagonal counts as vertical";
  EXPECT_EQ(gesture({200, 100}, {203, 100}, 0.1), std::vector<std::string>{"tap"});
}

// With the head at section 2, sections 2, 1 and 0 take colors 1, 2 and 3 of the set. Section 3,
// just ahead, is left alone and section 4 beyond it takes color 0; then the head moves to 3.
TEST_F(HudWidgetsTest, TheRunningLightPaintsTheSetBehindItsHeadAndSkipsTheSectionAhead) {
  UIRunningLight* light = UIRunningLight::Create(*hud, 5);
  ASSERT_EQ(light->sections.size(), 5u);
  const std::vector<glm::vec4> set{{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  light->colorSet2 = set;
  light->SelectColorSet(2);
  light->SetLoadingState(0.0f);
  // Gray is not in the set, so a section the light skips can be told from one it painted. This
  // must follow SetLoadingState, which paints the sections itself.
  for (const auto& section : light->sections) section->color = glm::vec4(0.5f);
  light->_curIndex = 2;
  light->StartRunningAnimation();
  world->Step();
  const glm::vec4 expected[] = {set[3], set[2], set[1], glm::vec4(0.5f), set[0]};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(light->sections[i]->color, expected[i]) << "section " << i;
  EXPECT_EQ(light->_curIndex, 3);

  // Setting a loading state also ends the running. Half of five sections is 2.5, cut down to 2, so
  // sections 0 and 1 show as loaded.
  light->SetLoadingState(0.5f);
  world->RunFor(0.3);
  EXPECT_FALSE(light->IsRunning());
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(light->sections[i]->color, i < 2 ? set[1] : set[3]) << "section " << i;
  // Emptying the source set first makes a repeated copy visible: colors would become empty if the
  // same selection were applied again.
  light->colorSet2.clear();
  light->SelectColorSet(2);
  EXPECT_EQ(light->colors, set) << "selecting the current set changes nothing";
}

TEST_F(HudWidgetsTest, TheRadioGroupSelectsItsDefaultOnlyOnceEveryMemberHasJoined) {
  platform::GameObject* groupObject = platform::GameObject::Create("Modes");
  auto* group = groupObject->AddComponent<RadioGroupObject>();
  world->Step();
  auto makeButton = [&](const std::string& name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    // Kept inactive so the button cannot join the group before its frame is set and the test
    // chooses to activate it.
    object->SetActive(false);
    object->GetTransform().SetParent(&groupObject->GetTransform(), false);
    object->AddComponent<platform::UIButton>();
    auto* button = object->AddComponent<RadioButtonMode>();
    platform::GameObject* frame = platform::GameObject::Create("Frame");
    frame->GetTransform().SetParent(&object->GetTransform(), false);
    button->_selectFrame = frame;
    return button;
  };
  RadioButton* first = makeButton("Deathmatch");
  RadioButton* second = makeButton("Team");
  group->AddButton(first, false);
  // Marks the second button as the default. Adding it announces a member; the member joins only
  // once its object is active.
  group->AddButton(second, true);
  first->GetGameObject().SetActive(true);
  world->Step(3);
  EXPECT_EQ(group->GetSelectedButton(), nullptr) << "the default waits for the second member";
  second->GetGameObject().SetActive(true);
  world->Step(2);
  EXPECT_EQ(group->GetSelectedButton(), second);
  EXPECT_TRUE(second->_selectFrame->ActiveSelf());
  EXPECT_FALSE(second->Button->IsEnabled()) << "a selected button cannot be clicked again";

  first->SetLocked(true);
  // Runs the click callbacks directly, past the UI button's own enabled state, so the lock in the
  // radio button itself has to refuse.
  platform::RunCallbacks(first->Button->onClick);
  EXPECT_EQ(group->GetSelectedButton(), second) << "a locked button keeps the selection";
  first->SetLocked(false);
  platform::RunCallbacks(first->Button->onClick);
  EXPECT_EQ(group->GetSelectedButton(), first);
  EXPECT_FALSE(second->Selected);
}

}  // namespace
