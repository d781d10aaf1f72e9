// Small scene widgets: overhead name tags (text, container, visibility) and the touch relay
// of 3D objects.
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
#include "bots/BotController.h"
#include "core/GlobalVariables.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Object.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTeam.h"
#include "ui/ChangeCameraNames.h"
#include "ui/ClickableObject.h"
#include "ui/NameController.h"
#include "ui/PauseController.h"
#include "ui/hud/UIFollowTargetNamePlate.h"

namespace {

// The limit counts characters, not bytes: thirty Cyrillic letters of two bytes each come back as
// 50 bytes, which is 25 letters. The prefix is added outside the limit, so "7. " with a long
// nickname gives 28 characters. A nickname of exactly 25 stays whole.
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
    // A fixed resolution makes {960, 540} the exact centre of the screen, the point the touch
    // tests press on.
    platform::Screen::SetResolution(1920, 1080);
    platform::GameObject* eye = platform::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
  }
  // gtest runs this before it destroys the fixture's members, so the resets still happen with the
  // test world in place.
  void TearDown() override {
    CoreReset::ResetAll();
    platform::Physics::Reset();
    platform::Screen::Reset();
  }

  // Constructed together with the fixture object, so it exists before SetUp creates the first game
  // object.
  platform::TestWorld world;
};

// A name-tag container, an own avatar (never started: only its aim ray is read) and a bot
// target of team 2 in front of the camera.
class NameTagTest : public SmallWidgetsTest {
 protected:
  void SetUp() override {
    SmallWidgetsTest::SetUp();
    ChangeCameraNames::RegisterNameResource();
    container = platform::GameObject::Create(ChangeCameraNames::ContainerName)->AddComponent<ChangeCameraNames>();
    platform::GameObject* me = platform::GameObject::Create("Me");
    // The object is switched off before the component is added, so the avatar is at no moment
    // active with it. The bot target below is handled the same way.
    me->SetActive(false);
    mine = me->AddComponent<PlayerManager_2>();
    target = platform::GameObject::Create("Bot");
    target->SetActive(false);
    target->GetTransform().SetPosition({0, 0, 10});
    bot = target->AddComponent<BotController>();
    bot->VirtualPlayer_.Team = 2;
    auto* team = target->AddComponent<PlayerTeam>();
    team->typePlayer = PlayerTeam::TypePlayer::OfflineBot;
    team->botController = bot;
    // A child of the target for the aim to rest on. The visibility test fetches it with
    // GetChild(0), so it has to stay the first child.
    platform::GameObject::Create("Head")->GetTransform().SetParent(&target->GetTransform(), false);
  }
  // Makes a tag for a fresh record and returns its plate, or null when no tag was made. The
  // record's team is separate from the team in the bot's own VirtualPlayer_, so a test that varies
  // the team has to set both.
  UIFollowTargetNamePlate* Tag(int team = 2) {
    VirtualPlayer record;
    record.Nickname = "Rex";
    record.Team = team;
    platform::GameObject* tag = ChangeCameraNames::CreateName(&record, *target, "");
    return tag ? tag->GetComponent<UIFollowTargetNamePlate>() : nullptr;
  }
  // Passing false takes the own avatar away again; the fixture itself does not set one.
  void Own(bool present) { GlobalVariables::SetMyPlayerManager(present ? mine : nullptr); }

  ChangeCameraNames* container = nullptr;
  PlayerManager_2* mine = nullptr;
  BotController* bot = nullptr;
  platform::GameObject* target = nullptr;
};

TEST_F(NameTagTest, ATagIsMadeUnderTheContainerFollowingItsTargetWithTheCutName) {
  VirtualPlayer record;
  record.Nickname = "[ff0000]abcdefghijklmnopqrstuvwxyz0123[-]";
  // The player's own team, with death mode off, makes this a tag that is not an enemy's.
  record.Team = GlobalVariables::myTeam;
  ModeController::isDeathMode = false;
  platform::GameObject* tag = ChangeCameraNames::CreateName(&record, *target, "7. ");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->GetTransform().Parent(), &container->GetTransform());
  auto* plate = tag->GetComponent<UIFollowTargetNamePlate>();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->target.Get(), &target->GetTransform());
  EXPECT_EQ(tag->GetComponent<NameController>()->targetGO.Get(), target);
  // The flag is set by hand, as this test has no own avatar. OnGUI returns an optional, so its
  // presence is asserted before the text is read.
  plate->isActive = true;
  world.Step(2);
  std::optional<UIFollowTargetNamePlate::Plate> drawn = plate->OnGUI();
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(drawn->text, "7. abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(ChangeCameraNames::CreateName(nullptr, *target, ""), nullptr) << "no record, no tag";

  // A pause hides every plate, the end of it shows them again; camera switches reach them.
  PauseController::Pause();
  EXPECT_FALSE(plate->isVisibleInInterface);
  PauseController::UnPause();
  EXPECT_TRUE(plate->isVisibleInInterface);
  // Cleared first, so that the camera found afterwards can only have been put there by
  // ChangeCamera.
  plate->gameCamera = nullptr;
  ChangeCameraNames::ChangeCamera();
  EXPECT_EQ(plate->gameCamera.Get(), platform::Camera::Main());

  // Without a container nothing is made.
  platform::Object::DestroyImmediate(&container->GetGameObject());
  // This check comes last, since `container` is a plain pointer and has no live object behind it
  // once the container is destroyed.
  EXPECT_EQ(ChangeCameraNames::CreateName(&record, *target, ""), nullptr);
}

// The team counts only in team mode: with no aim and no override, a tag of team 1 is hidden in
// death mode but shown in team mode. Aiming at the target or AlwaysSeeEnemies is enough on its own
// to show a tag of team 2 in either mode.
TEST_F(NameTagTest, AnEnemyTagShowsOnlyUnderTheAimOrWhileAllEnemiesAreSeen) {
  struct Case {
    bool deathMode, teamMode;
    int team;
    bool aimed, alwaysSee, shown;
  };
  for (const Case& c : {Case{true, false, 2, false, false, false}, Case{true, false, 2, true, false, true},
                        Case{true, false, 2, false, true, true}, Case{true, false, 1, false, false, false},
                        Case{false, true, 1, false, false, true}, Case{false, true, 2, false, false, false},
                        Case{false, true, 2, true, false, true}, Case{false, true, 2, false, true, true}}) {
    ModeController::isDeathMode = c.deathMode;
    ModeController::isTeamMode = c.teamMode;
    bot->VirtualPlayer_.Team = c.team;
    NameController::AlwaysSeeEnemies = c.alwaysSee;
    Own(true);
    UIFollowTargetNamePlate* plate = Tag(c.team);
    ASSERT_NE(plate, nullptr);
    // The aim rests on a part of the target: its root is the target.
    mine->raycastGO = c.aimed ? &target->GetTransform().GetChild(0)->GetGameObject() : nullptr;
    // The plate works out isActive during a frame, so the mode, teams and aim must all be set
    // before this step.
    world.Step();
    EXPECT_EQ(plate->isActive, c.shown) << c.deathMode << c.team << c.aimed << c.alwaysSee;
    // Each case gets a new plate, so no visibility carries over from the case before.
    platform::Object::DestroyImmediate(&plate->GetGameObject());
  }
}

TEST_F(NameTagTest, ATagFollowsItsTargetsDeathAndGoesWithIt) {
  ModeController::isDeathMode = true;
  UIFollowTargetNamePlate* plate = Tag();
  // The Ref turns false once its object is destroyed, so it can still be asked at the end, when
  // the plain pointer may no longer be used.
  platform::Ref<UIFollowTargetNamePlate> alive(plate);
  world.Step();
  EXPECT_FALSE(plate->isDead) << "nothing changes without an own avatar";
  bot->state = BotState::DEAD;
  world.Step();
  EXPECT_FALSE(plate->isDead);
  // The bot has been dead since before the last step. Only the own avatar is new here, which shows
  // that the plate copies the death just when there is one.
  Own(true);
  world.Step();
  EXPECT_TRUE(plate->isDead);
  platform::Object::DestroyImmediate(target);
  world.Step(2);
  EXPECT_FALSE(alive) << "the tag destroys itself with its target";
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

  // Presses, holds and lets go with one finger, id 1. The step after BeginTouch gives the press a
  // frame of its own, so even a very short hold is seen as down before it is up. The two steps
  // after EndTouch let the release be handled before the counters are read.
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

// Every hold on the box brings one press and one release; only the click depends on the time. A
// hold of 0.25 seconds still clicks and one of 0.5 does not, so the limit lies between them.
TEST_F(ClickableObjectTest, AReleaseWithinTheClickPeriodIsAClick) {
  struct Case {
    double hold;
    int clicks;
  };
  const glm::vec2 centre{960, 540};
  for (const Case& c : {Case{0.1, 1}, Case{0.25, 1}, Case{0.5, 0}}) {
    // The handlers only count upwards, so each case has to start from zero.
    presses = releases = clicks = 0;
    Touch(centre, c.hold);
    EXPECT_EQ(presses, 1) << c.hold;
    EXPECT_EQ(releases, 1) << c.hold;
    EXPECT_EQ(clicks, c.clicks) << c.hold;
  }
  presses = releases = clicks = 0;
  Touch({10, 10}, 0.1);  // beside the box
  // The counters cannot go below zero, so a zero sum proves that none of the three events was
  // raised. The release is silent too, as the press did not land on the box.
  EXPECT_EQ(presses + releases + clicks, 0);
}

}  // namespace
