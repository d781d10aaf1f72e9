// The menu stack: depths and hide lists as panels stack, the deferred two-step close, the
// back key, the pause panel, and requests that meet destroyed panels or controllers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "builder/SoundPlayer.h"
#include "core/CoreReset.h"
#include "core/Events.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "rooms/ModeController.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/menu/MenuButton.h"
#include "ui/menu/MenuData.h"

namespace {

// A panel of any type: its own widget panel with an inner one two above, and one part that
// vanishes while another panel lies on top.
class TestMenu : public MenuBase {
 public:
  // The shows counter tells an opening that showed the panel again from one that did nothing.
  explicit TestMenu(MenuType type) : type_(type) {}
  MenuType Type() const override { return type_; }
  int shows = 0;

 protected:
  void OnShow() override { ++shows; }

 private:
  MenuType type_;
};

void RegisterTestMenu(MenuType type) {
  // The builder runs later, when a panel of this type is opened, so it takes the type by value.
  // The inner panel's depth of 2 is what makes a test panel span its base layer up to base plus 2.
  platform::Resources::RegisterTemplate(MenuData::GetDefaultPath(type), [type](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    platform::GameObject* inner = platform::GameObject::Create("Inner");
    inner->GetTransform().SetParent(&root.GetTransform(), false);
    inner->AddComponent<platform::UIPanel>()->depth = 2;
    platform::GameObject* part = platform::GameObject::Create("HideMe");
    part->GetTransform().SetParent(&root.GetTransform(), false);
    root.AddComponent<TestMenu>(type)->HideList().emplace_back(part);
  });
}

class MenuControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Reset();
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();  // the input hook
    CoreReset::ResetAll();
    platform::Resources::Reset();
    // The templates are registered after the reset that would drop them, and before the controller
    // gets its first frame.
    for (MenuType type : {MenuType::Bank, MenuType::Shop, MenuType::Settings, MenuType::ExitGame, MenuType::Pause}) {
      RegisterTestMenu(type);
    }
    platform::GameObject* root = platform::GameObject::Create("UI");
    menu = root->AddComponent<MenuController>();
    world->Step();
  }
  void TearDown() override {
    // IsInBattle is static and some tests set it, so it would otherwise carry over into the next
    // test.
    ModeController::IsInBattle = false;
    CoreReset::ResetAll();
    platform::Resources::Reset();
    world.reset();
    platform::PlatformRuntime::Reset();
  }

  // Looks for the panel right after the event, without a frame between: opening happens inside the
  // call, unlike closing. Gives null if no panel of the type opened or if it isn't a TestMenu.
  TestMenu* Open(MenuType type) {
    MenuEvents::OpenMenuEvent(type);
    for (MenuBase* each : menu->GetOpenedMenus()) {
      if (each->Type() == type) return dynamic_cast<TestMenu*>(each);
    }
    return nullptr;
  }
  // Needs a panel whose hide list isn't empty. RegisterTestMenu puts exactly one part there.
  static platform::GameObject* Part(MenuBase* panel) { return panel->HideList().front().Get(); }
  // Two frames pass in here, which counts when a test follows it with more steps to see a deferred
  // close through.
  void PressBack() {
    platform::Input::Feed().PressKey(platform::KeyCode::Escape);
    world->Step();
    platform::Input::Feed().ReleaseKey(platform::KeyCode::Escape);
    world->Step();
  }

  std::unique_ptr<platform::TestWorld> world;
  // A Ref, since one test destroys the controller: a Ref turns empty then, where a plain pointer
  // would dangle.
  platform::Ref<MenuController> menu;
};

TEST_F(MenuControllerTest, ASecondPanelIsDrawnAboveTheFirstAndClosingItTakesTwoFrameEnds) {
  TestMenu* a = Open(MenuType::Bank);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->BaseLayer(), menu->menuLayer);
  EXPECT_EQ(a->HigestLayer(), menu->menuLayer + 2);
  // Held in a Ref because the panel is destroyed before the test ends, and the Ref's turning empty
  // is how that is seen. With menuLayer as L, the bank spans L to L+2 and the shop L+3 to L+5.
  platform::Ref<TestMenu> b(Open(MenuType::Shop));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->BaseLayer(), a->HigestLayer() + 1);
  EXPECT_EQ(b->HigestLayer(), b->BaseLayer() + 2);
  EXPECT_FALSE(Part(a)->ActiveSelf());
  EXPECT_TRUE(Part(b.Get())->ActiveSelf());
  EXPECT_EQ(menu->OpenedMenuCount(), 2);

  b->Close();
  // Nothing changes before the frame's end.
  EXPECT_TRUE(b->IsOpened());
  EXPECT_FALSE(Part(a)->ActiveSelf());
  // The first frame end does the visible half of the close: the panel counts as closed and the
  // bank's part returns, but the object still exists.
  world->Step();
  EXPECT_TRUE(Part(a)->ActiveSelf());
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->IsOpened());
  // Pending destruction: still on top, no longer counted as open.
  EXPECT_TRUE(menu->IsMenuOnTop(MenuType::Shop));
  EXPECT_FALSE(menu->IsMenuOpened(MenuType::Shop));
  EXPECT_EQ(menu->OpenedMenuCount(), 1);
  // The second frame end destroys the object and takes its entry off the stack, which makes the
  // bank the top.
  world->Step();
  EXPECT_FALSE(b);
  EXPECT_TRUE(menu->IsMenuOnTop(MenuType::Bank));
}

TEST_F(MenuControllerTest, APanelClosingBelowAClosedOverlayShowsThePartsOfThePanelUnderIt) {
  TestMenu* shop = Open(MenuType::Shop);
  TestMenu* bank = Open(MenuType::Bank);
  ASSERT_TRUE(shop && bank);
  EXPECT_FALSE(Part(shop)->ActiveSelf());
  // The loading overlay over the bank, closed again: it stays on the scene, hidden.
  RegisterTestMenu(MenuType::PanelLoading);
  TestMenu* loading = Open(MenuType::PanelLoading);
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(Part(bank)->ActiveSelf());
  loading->Close();
  world->Step(2);
  EXPECT_TRUE(Part(bank)->ActiveSelf());
  // The part to bring back belongs to the shop, directly under the closing bank, even though the
  // bank was not the last panel opened.
  bank->Close();
  world->Step(2);
  EXPECT_TRUE(Part(shop)->ActiveSelf()) << "the shop's parts come back with the bank gone";
}

TEST_F(MenuControllerTest, EveryPanelButTheSettingsBlocksTouchesOverTheWholeWindow) {
  platform::Screen::SetResolution(1920, 1080);
  // The root must exist before the panels open, because their boxes are measured at opening. At a
  // manual height of 720, a 1920 by 1080 window is 1920 x 720 / 1080 = 1280 units wide.
  menu->GetGameObject().AddComponent<platform::UIRoot>()->manualHeight = 720;
  TestMenu* bank = Open(MenuType::Bank);
  TestMenu* settings = Open(MenuType::Settings);
  ASSERT_TRUE(bank && settings);
  const auto* box = bank->GetComponent<platform::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Size(), glm::vec3(1280.0f, 720.0f, 0.0f));
  EXPECT_EQ(settings->GetComponent<platform::BoxCollider>(), nullptr);
  // On the interface layer: a shot across the world's origin never meets the panel.
  EXPECT_EQ(bank->GetGameObject().Layer(), platform::LayerMask::NameToLayer("UI"));
  platform::RaycastHit hit;
  // Lets a frame pass with the panel in place before the ray is cast.
  world->Step();
  // The ray runs from z -5 to z 5 through the origin, where the panel lies. The mask doesn't name
  // the UI layer, which is why the box isn't hit.
  EXPECT_FALSE(platform::Physics::Raycast(glm::vec3(0, 0, -5), glm::vec3(0, 0, 1), &hit, 10.0f,
                                          platform::LayerMask::GetMask({"Default", "Player"}) | 1u));
}

TEST_F(MenuControllerTest, OpeningATypeInTheStackShowsThatPanelAgainWithAWarning) {
  TestMenu* a = Open(MenuType::Bank);
  TestMenu* b = Open(MenuType::Shop);
  platform::LogCapture log;
  // The top again: same depth, shown again with the new parameters.
  const int depth = b->BaseLayer();
  auto params = std::make_shared<MenuParams>();
  MenuEvents::OpenMenuEvent(MenuType::Shop, params);
  EXPECT_EQ(b->BaseLayer(), depth);
  // One show from the first opening and one from the repeat, on the same object.
  EXPECT_EQ(b->shows, 2);
  // Compares the shared pointers, so the panel must hold the very object that was passed and not
  // an equal copy.
  EXPECT_EQ(b->Params(), params);
  // A piece of the Russian warning, roughly "is trying to be created again". It has to match the
  // logged text letter for letter.
  EXPECT_TRUE(log.Contains("снова пытается создаться"));
  // One below the top: drawn above the top, but it keeps its place, so the back key still
  // closes the last entry first.
  MenuEvents::OpenMenuEvent(MenuType::Bank);
  // With menuLayer as L, the shop reaches L+5, so the bank moves from L to L+6. Drawing order and
  // stack order differ from here on.
  EXPECT_EQ(a->BaseLayer(), b->HigestLayer() + 1);
  EXPECT_TRUE(menu->IsMenuOnTop(MenuType::Shop));
  PressBack();
  world->Step();
  EXPECT_FALSE(menu->IsMenuOpened(MenuType::Shop));
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::Bank));
}

TEST_F(MenuControllerTest, OpeningAPanelWhoseCloseIsPendingKeepsIt) {
  platform::Ref<TestMenu> a(Open(MenuType::Bank));
  a->Close();
  // One frame end carries out the first half of the close, so the panel is now closed and waiting
  // to be destroyed.
  world->Step();
  ASSERT_FALSE(a->IsOpened());
  MenuEvents::OpenMenuEvent(MenuType::Bank);
  // Enough frames for the pending destruction to have happened had the opening not cancelled it.
  // The Ref proves that the old object survived and was not replaced by a new one.
  world->Step(2);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsOpened());
  EXPECT_EQ(menu->OpenedMenuCount(), 1);
  // A close and a new opening in the same frame: the opening wins.
  a->Close();
  MenuEvents::OpenMenuEvent(MenuType::Bank);
  world->Step(2);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsOpened());
  // The same rule through the overlay's own calls: of Show, Hide and Show within a frame, the last
  // one decides.
  LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent);
  LoadingPanel::Hide();
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  world->Step(2);
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::PanelLoading));
}

TEST_F(MenuControllerTest, TheBackKeyWithNoPanelOpensExitGameOnlyOutsideABattle) {
  PressBack();
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::ExitGame));
  // With ExitGame now open, the same key closes it and doesn't open another.
  PressBack();
  world->Step(2);
  EXPECT_EQ(menu->OpenedMenuCount(), 0);

  // In a match the pause controller answers the key, not the menu stack.
  ModeController::IsInBattle = true;
  // Empties the record of requests, which the first half of the test has added to, so the check
  // below sees what the next key press causes. The controller is then disabled and enabled to hook
  // itself up to the events again.
  MenuEvents::ResetForTests();
  menu->SetEnabled(false);
  menu->SetEnabled(true);
  PressBack();
  EXPECT_TRUE(MenuEvents::Requests().empty());
  EXPECT_EQ(menu->OpenedMenuCount(), 0);
}

TEST_F(MenuControllerTest, TheBackKeyLeavesTheLoadingOverlayOpen) {
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  ASSERT_TRUE(menu->IsMenuOpened(MenuType::PanelLoading));
  PressBack();
  world->Step(2);
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::PanelLoading));
  EXPECT_EQ(menu->OpenedMenuCount(), 1);
  // What the back key didn't do, Hide does, which shows that the overlay can still be closed in
  // the usual two frame ends.
  LoadingPanel::Hide();
  world->Step(2);
  EXPECT_EQ(menu->OpenedMenuCount(), 0);
  EXPECT_FALSE(LoadingPanel::IsShown());
}

TEST_F(MenuControllerTest, PausingTheProgramInBattleOpensThePausePanelOnce) {
  platform::Engine::SetPaused(true);
  platform::Engine::SetPaused(false);
  EXPECT_FALSE(menu->IsMenuOpened(MenuType::Pause));  // not in battle
  ModeController::IsInBattle = true;
  // The second pause finds the panel already open, so the count below must still be 1.
  platform::Engine::SetPaused(true);
  platform::Engine::SetPaused(false);
  platform::Engine::SetPaused(true);
  EXPECT_TRUE(menu->IsMenuOpened(MenuType::Pause));
  EXPECT_EQ(menu->OpenedMenuCount(), 1);
  // The paused state belongs to the engine and not to the world, so it is put back before the next
  // test.
  platform::Engine::SetPaused(false);
}

TEST_F(MenuControllerTest, AFinishedMatchClosesEveryPanel) {
  Open(MenuType::Bank);
  Open(MenuType::Shop);
  // The event alone closes both panels; nothing asks for them one by one.
  Events::MatchCompleted();
  world->Step(2);
  EXPECT_EQ(menu->OpenedMenuCount(), 0);
  EXPECT_FALSE(menu->IsMenuOnTop(MenuType::Bank));
}

TEST_F(MenuControllerTest, BadResourcesAndMissingPanelsAreLoggedAndOpenNothing) {
  platform::LogCapture log;
  // This template builds an object without a MenuBase on it. The resource is found, yet nothing
  // may enter the stack, which the count below confirms for both failed openings.
  platform::Resources::RegisterTemplate(MenuData::GetDefaultPath(MenuType::Chests), [](platform::GameObject&) {});
  MenuEvents::OpenMenuEvent(MenuType::Chests);
  EXPECT_TRUE(log.Contains("Main script must be MenuBase"));
  MenuEvents::OpenMenuEvent(MenuType::Friends);  // no resource at all
  EXPECT_EQ(menu->OpenedMenuCount(), 0);
  MenuEvents::CloseMenuEvent(MenuType::Friends);
  world->Step();
  EXPECT_TRUE(log.Contains("Menu does not exists Friends"));
}

TEST_F(MenuControllerTest, AMenuButtonOpensTheDefaultResourceWithItsTexts) {
  platform::GameObject* object = platform::GameObject::Create("ButtonBank");
  auto* button = object->AddComponent<MenuButton>();
  button->menuType = MenuType::Bank;
  // A path that must not survive the click: the button replaces it with the default path for its
  // menuType.
  button->TemplatePath = "menu/Elsewhere";
  button->Params = {"gems"};
  button->CallClick();
  EXPECT_EQ(button->TemplatePath, "menu/Panel_Bank");
  ASSERT_TRUE(menu->IsMenuOpened(MenuType::Bank));
  const auto& parameters = menu->GetOpenedMenus().back()->Params()->Parameters;
  ASSERT_TRUE(parameters && parameters->size() == 1);
  // The button's texts travel as std::any holding std::string. any_cast throws for any other type,
  // so a const char* in there would fail the test.
  EXPECT_EQ(std::any_cast<std::string>(parameters->front()), "gems");
  EXPECT_EQ(SoundPlayer::Played(), std::vector<Sound::Track>{Sound::Track::ButtonClick}) << "no sound of its own";

  // A button with a sound source of its own plays that one instead of the common click.
  platform::GameObject* loud = platform::GameObject::Create("ButtonShop");
  auto* source = loud->AddComponent<platform::AudioSource>();
  // Without this the source could already be playing by itself, and IsPlaying below would say
  // nothing about the click.
  source->playOnAwake = false;
  source->clip = platform::AudioClip::Create("click_shop", 0.2f);
  auto* own = loud->AddComponent<MenuButton>();
  own->menuType = MenuType::Shop;
  own->CallClick();
  // Still the one entry from the first button, so the common click wasn't added for this one.
  EXPECT_EQ(SoundPlayer::Played().size(), 1u);
  EXPECT_TRUE(source->IsPlaying());
}

// Panels, hide-list parts and controllers destroyed while a request is on its way are
// skipped, never called.
TEST_F(MenuControllerTest, DestroyedPanelsPartsAndControllersAreNeverCalled) {
  TestMenu* a = Open(MenuType::Bank);
  TestMenu* b = Open(MenuType::Shop);
  // The bank's part goes first, so the shop's close has a destroyed part to bring back. Then the
  // shop itself goes while its own close is waiting for the frame's end.
  platform::Object::DestroyImmediate(Part(a));
  b->Close();
  platform::Object::DestroyImmediate(&b->GetGameObject());
  world->Step(2);
  EXPECT_EQ(menu->OpenedMenuCount(), 1);
  EXPECT_TRUE(menu->IsMenuOnTop(MenuType::Bank));

  platform::Object::DestroyImmediate(&menu->GetGameObject());
  EXPECT_FALSE(MenuController::Instance());
  MenuEvents::OpenMenuEvent(MenuType::Shop);
  MenuEvents::CloseMenuEvent(MenuType::Shop);
  world->Step(2);
  // The controller took its handler away when it was destroyed. A count of 2 would mean that
  // requests still reach a dead object.
  EXPECT_EQ(MenuEvents::OnOpenMenu.Count(), 1u);  // the preset empty handler alone
}

}  // namespace
