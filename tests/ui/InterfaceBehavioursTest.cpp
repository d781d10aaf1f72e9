// The small interface behaviours: the garage's link button (web links only), its title that
// steps aside while a menu is open and its promo-code button, all in the real garage scene; and
// the line picker, the object pair, the snap retries and the pop-in outside the garage.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/loading/LevelLoader.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UI.h"
#include "server/PingController.h"
#include "server/storage.h"
#include "tests/support/CleanRun.h"
#include "tests/support/GamesServicePrompt.h"
#include "ui/InterfaceBehaviours.h"
#include "ui/MenuController.h"
#include "ui/UIHintWebGL.h"
#include "ui/MenuEvents.h"
#include "ui/garage/GaragePanels.h"

namespace {

// Checks small interface components by clicking objects by path, calling them directly or letting
// frames pass. Each test gets a new world, wired to the platform and the game modules, and begins
// in an empty scene. The link, title and promo-code tests then go through LoadGarage, which brings
// up the real garage with nothing left open; the others stay in the empty scene and build their
// own objects.
class InterfaceBehavioursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.emplace();
    platform::PlatformRuntime::Wire();
    // Points the ping check at the local machine, so a run does not depend on an outside host.
    PingController::checkHost = "localhost";
    GameModules::Installed().RegisterRun();
    // The builder adds nothing. The scene gives the garage load something to leave and serves as
    // the place outside the garage for the pop-in test.
    platform::SceneManager::RegisterScene("Blank", 9, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Blank");
    world->Step();
  }
  void TearDown() override { world.reset(); }

  void LoadGarage() {
    // Must come before the load: the garage's automatic chain would otherwise open the daily
    // prompt, and the promo-code test expects exactly one open menu.
    testsupport::GamesServicePromptShownToday();
    LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
    // Loading takes several frames. The limit of 30 keeps a load that never ends from hanging the
    // test, and the scene name below then reports it.
    for (int i = 0; i < 30 && LevelLoader::IsLoading(); ++i) world->Step();
    ASSERT_EQ(platform::SceneManager::GetActiveScene().Name(), storage::Scene::GARAGE_PLAYER);
    // Gives the garage's automatic panels time to open, so the close that follows has something to
    // act on.
    world->Step(12);
    // The task panel opens by itself on a new marathon day; the player closes it.
    MenuEvents::CloseMenuEvent(MenuType::TaskPanel);
    world->Step(3);
  }

  std::optional<platform::TestWorld> world;
};

// The scheme is compared without regard to case, so HTTP passes. Other schemes, a link with a
// space in it and an empty link open nothing.
TEST_F(InterfaceBehavioursTest, TheGaragesLinkButtonOpensOnlyWebLinks) {
  LoadGarage();
  const std::string button = "GarageUI/MainScreen/Main/ButtonFollowUs";
  struct Case {
    const char* link;
    bool opened;
  };
  for (const Case& each : {Case{"https://example.org/community", true}, Case{"HTTP://example.org/c", true},
                           Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                           Case{"https://example.org/a b", false}, Case{"", false}}) {
    platform::UrlOpener::Reset();
    // Written after the garage has loaded, so the button has to read the link at each click. The
    // click itself succeeds in every case; the refusal comes from the button's handler.
    ConfigLoader::ConfigData()["CommunityUrl"] = each.link;
    ASSERT_TRUE(platform::UI::Click(button)) << each.link;
    EXPECT_EQ(platform::UrlOpener::Opened().size(), each.opened ? 1u : 0u) << each.link;
  }
}

TEST_F(InterfaceBehavioursTest, TheGarageTitleStepsAsideWhileAMenuIsOpenAndThePromoButtonOpensItsScreen) {
  LoadGarage();
  platform::GameObject* title = platform::UI::Find("GarageUI/Title");
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Main/ButtonPromoCode"));
  world->Step(3);
  platform::Ref<MenuController> menu = MenuController::Instance();
  ASSERT_TRUE(menu);
  // Exactly one open menu also means that the front entry checked next is the one this click
  // opened.
  ASSERT_EQ(menu->OpenedMenuCount(), 1);
  EXPECT_EQ(menu->GetOpenedMenus().front()->Type(), MenuType::PromoCode);
  EXPECT_FALSE(title->ActiveSelf());
  menu->CloseAll();
  world->Step(3);
  EXPECT_TRUE(title->ActiveSelf());
}

// Lines count from 0, and the final line feed leaves an empty third line. Index -1 picks that last
// line, while 5 is past the end and returns the answer stored by the call before.
TEST_F(InterfaceBehavioursTest, TheLinePickerKeepsEmptyLinesAndItsLastAnswer) {
  platform::GameObject* object = platform::GameObject::Create("Lines");
  auto* picker = object->AddComponent<GetLineFromString>();
  EXPECT_EQ(picker->DoGetLineFromString("one\ntwo\n", 1), "two");
  EXPECT_EQ(picker->DoGetLineFromString("one\ntwo\n", 5), "two") << "out of range: the stored line";
  EXPECT_EQ(picker->DoGetLineFromString("one\ntwo\n", -1), "") << "after the last line feed";
  // Replaces the empty answer stored by the previous call, so the null text can be seen to return
  // the stored line.
  picker->storeString = "kept";
  platform::LogCapture log;
  EXPECT_EQ(picker->DoGetLineFromString(nullptr, 0), "kept");
  EXPECT_TRUE(log.Contains("String not defined"));
}

TEST_F(InterfaceBehavioursTest, ThePairSwitchesAndTurnsItselfOffWithoutBothObjects) {
  platform::GameObject* object = platform::GameObject::Create("Pair");
  platform::GameObject* on = platform::GameObject::Create("On");
  platform::GameObject* off = platform::GameObject::Create("Off");
  auto* pair = object->AddComponent<ObjectActivateSwitcher>();
  pair->activState = platform::Ref<platform::GameObject>(on);
  pair->disActivState = platform::Ref<platform::GameObject>(off);
  pair->SetActiv(false);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
  pair->disActivState = {};
  // The first object was left inactive by the call before, so finding it still inactive shows that
  // this call did not switch it.
  pair->SetActiv(true);
  EXPECT_FALSE(on->ActiveSelf()) << "one object missing: nothing switches";
  EXPECT_FALSE(pair->Enabled());
}

TEST_F(InterfaceBehavioursTest, SnapRetriesItsSearchesAndThePopInStaysOutsideTheGarage) {
  platform::GameObject* object = platform::GameObject::Create("Snapper");
  // Inactive until its fields are set, because the search begins as soon as the component wakes.
  object->SetActive(false);
  auto* snap = object->AddComponent<SnapToObject>();
  snap->numberOfRerties = 3;
  snap->delayBetweenRetry = 1.0f;
  snap->desiredName = "Nowhere";
  object->SetActive(true);
  world->Step(3);
  EXPECT_EQ(snap->searches, 1);
  world->RunFor(1.05);
  EXPECT_EQ(snap->searches, 2);
  world->RunFor(5.0);
  // The limit of 3 includes the first search: one on waking, then one after each 1 s delay. The 5
  // s waited here leave room for more, so the count also shows that it stops.
  EXPECT_EQ(snap->searches, 3);

  platform::GameObject* panel = platform::GameObject::Create("Panel");
  panel->GetTransform().SetLocalScale(glm::vec3(0.5f));
  panel->AddComponent<InterfaceAnimationOnEnable>();
  world->RunFor(1.0);
  EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(0.5f)) << "only garage panels pop in";
}

TEST_F(InterfaceBehavioursTest, TheKeyHintShowsOnlyInTheBrowserBuildOnAComputer) {
  platform::GameObject* widget = platform::GameObject::Create("Jump");
  UI::UIHintWebGL* desktop = UI::UIHintWebGL::Create(*widget, "Jump");
  EXPECT_FALSE(desktop->GetGameObject().ActiveSelf()) << "the desktop build shows no hint";

  // Set between the two hints because Create decides by the build flags whether the hint shows.
  platform::Application::Build().flags.webGL = true;
  UI::UIHintWebGL* browser = UI::UIHintWebGL::Create(*widget, "Jump");
  EXPECT_TRUE(browser->GetGameObject().ActiveSelf());
  EXPECT_EQ(browser->_keyCode->Text(), platform::KeyCodeName(platform::KeyCode::Space));
  UI::UIHintWebGL* numbered = UI::UIHintWebGL::Create(*widget, "3");
  EXPECT_TRUE(numbered->_keyCode->Text().empty()) << "a number leaves the label alone";
}

}  // namespace
