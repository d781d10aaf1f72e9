// The small garage panels through a real menu stack (the message panel's default texts, the
// suit offer that closes itself while switched off and pages through its packs by drag and by
// its selector buttons, the promo code's prize display) and the
// small scene components (a button opening one menu, the blinking mark, the message close).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/GlobalVariables.h"
#include "platform/anim/Animation.h"
#include "platform/engine/TestWorld.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIScrollView.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/MenuEvents.h"
#include "ui/PanelGetPrize.h"
#include "ui/InterfaceWidgets.h"
#include "ui/garage/GaragePanels.h"
#include "ui/garage/SmallSceneComponents.h"

namespace {

using testsupport::MenuStack;

// Common ground for the panel tests. Each test gets its own world, menu stack and registered
// modules. Nothing moves by itself: a menu request or a click shows its effect only after the test
// steps the world, and open panels are then looked up with stack->Opened<T>(), which gives null
// when that panel isn't open.
class GaragePanelsTest : public ::testing::Test {
 protected:
  // The order matters: the world comes first, the runtime is wired and the modules registered on
  // it, and the stack is built last. The closing step runs one frame before the test body starts.
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    stack.emplace();
    world->Step();
  }
  // The world goes here, while `stack` lives on until the fixture object is destroyed, so the
  // stack's destructor can't count on a world.
  void TearDown() override { world.reset(); }

  std::unique_ptr<platform::TestWorld> world;
  // Optional, so that it can be built inside SetUp after the world rather than together with the
  // fixture.
  std::optional<MenuStack> stack;
};

TEST_F(GaragePanelsTest, TheMessagePanelFallsBackToItsDefaultTextsAndItsButtonCloses) {
  MenuEvents::OpenMenuEvent(MenuType::InfoPanel);
  world->Step(2);
  PanelInfo* info = stack->Opened<PanelInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->_text->Text(), platform::Localization::Get("0074"));
  EXPECT_EQ(info->_headerText->Text(), platform::Localization::Get("0050"));
  EXPECT_EQ(info->_buttonText->Text(), platform::Localization::Get("0073"));
  info->Close();
  world->Step(2);

  // The parameters are positional: text, header, button text. The empty std::any in the middle
  // stands for a null header, so one panel shows both given and default texts.
  MenuEvents::OpenMenuEvent(MenuType::InfoPanel, std::make_shared<MenuParams>(std::vector<std::any>{
                                                     std::string("Saved"), std::any(), std::string("Fine")}));
  world->Step(2);
  info = stack->Opened<PanelInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->_text->Text(), "Saved");
  EXPECT_EQ(info->_headerText->Text(), platform::Localization::Get("0050")) << "a null parameter shows the default";
  EXPECT_EQ(info->_buttonText->Text(), "Fine");
  // The label itself isn't the button; its parent object is, so the click goes to the parent's
  // path. Unlike the direct Close() above, this runs the button's own handler.
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(info->_buttonText->GetGameObject().GetTransform().Parent()->GetGameObject())));
  world->Step(2);
  EXPECT_EQ(stack->Opened<PanelInfo>(), nullptr);
}

TEST_F(GaragePanelsTest, TheSuitOfferClosesItselfWhileSwitchedOffAndThePromoPrizeIsShown) {
  // The same request is made under "0" and then under "1", so the missing panel in the first half
  // can only be due to the switch.
  ConfigLoader::ConfigData()[PanelSuitOffer::ActiveKey] = "0";
  MenuEvents::OpenMenuEvent(MenuType::OfferSuit);
  world->Step(3);
  EXPECT_EQ(stack->Opened<PanelSuitOffer>(), nullptr);
  ConfigLoader::ConfigData()[PanelSuitOffer::ActiveKey] = "1";
  MenuEvents::OpenMenuEvent(MenuType::OfferSuit);
  world->Step(3);
  EXPECT_NE(stack->Opened<PanelSuitOffer>(), nullptr);

  // ShowPrize is static and needs no open promo panel. What it showed is read back as the last
  // entry of PanelGetPrize::Revealed(), and back() needs a list that isn't empty, hence the
  // assert.
  Panel_PromoCode::ShowPrize(PrizeType::GEM, 150, "gems");
  ASSERT_FALSE(PanelGetPrize::Revealed().empty());
  const PrizeItem& prize = PanelGetPrize::Revealed().back();
  EXPECT_EQ(prize.id, 0);
  EXPECT_EQ(prize.type, PrizeType::GEM);
  EXPECT_EQ(static_cast<int>(prize.extraType), 0);
  EXPECT_EQ(prize.count, 150);
  EXPECT_EQ(prize.itemKey, "gems");
}

// The suit offer's packs as pages: a fresh player is offered the first and the third pack.
class SuitOfferPagesTest : public GaragePanelsTest {
 protected:
  // Opens the offer with its switch on. A failed assert in SetUp makes the test framework skip the
  // body, so the tests can use `panel` without checking it.
  void SetUp() override {
    GaragePanelsTest::SetUp();
    ConfigLoader::ConfigData()[PanelSuitOffer::ActiveKey] = "1";
    MenuEvents::OpenMenuEvent(MenuType::OfferSuit);
    world->Step(3);
    panel = stack->Opened<PanelSuitOffer>();
    ASSERT_NE(panel, nullptr);
    // PathOf reads `panel`, so the path can be built only after the panel has been found.
    list = PathOf(PanelSuitOffer::SuitList);
    scroll = platform::UI::Find(list)->GetComponent<platform::UIScrollView>();
  }

  std::string PathOf(const std::string& below) const { return MenuStack::PathOf(panel->GetGameObject()) + "/" + below; }
  // Button numbers start at 1 while page indices start at 0: Page1 belongs to index 0. Gives null
  // when the object or its Animation is missing.
  platform::Animation* Button(int number) const {
    platform::GameObject* button = platform::UI::Find(PathOf(std::string(PanelSuitOffer::PageButtons) + "/Page" + std::to_string(number)));
    return button ? button->GetComponent<platform::Animation>() : nullptr;
  }
  // Both halves are needed: a button playing neither animation, or both at once, doesn't count as
  // selected. The button must exist, as the result of Button() is used unchecked.
  bool ShowsSelected(int number) const {
    return Button(number)->IsPlaying(ScrollViewButtons::SelectedAnimationKey) &&
           !Button(number)->IsPlaying(ScrollViewButtons::DeselectedAnimationKey);
  }
  // A finger drags the list by dx in a few moves, a frame each, and lifts; the list settles.
  void Drag(float dx) {
    // An assert in this helper leaves only the helper, not the calling test.
    ASSERT_TRUE(platform::UI::Press(list, true));
    for (int i = 0; i < 4; ++i) {
      // With dx = -0.4 page each of the four moves is -0.1 page. The 5 units of vertical movement
      // per move are there to show that the list ignores them.
      ASSERT_TRUE(platform::UI::Drag(list, {dx / 4.0f, 5.0f}));
      world->Step();
    }
    ASSERT_TRUE(platform::UI::Press(list, false));
    world->Step(120);
  }

  // Neither pointer owns its object; both stay usable only while the panel is open.
  PanelSuitOffer* panel = nullptr;
  std::string list;
  platform::UIScrollView* scroll = nullptr;
};

TEST_F(SuitOfferPagesTest, ADragPastHalfAPageSettlesOnTheNextPackAndItsButtonShowsSelected) {
  // Two pages give the indices 0 and 1. The three drags below build on each other: the first ends
  // back on page 0, the second on page 1, and the third starts from there.
  ASSERT_EQ(panel->scrollViewButtons->PageCount(), 2);
  EXPECT_EQ(panel->scrollViewButtons->CurrentIndex(), 0);
  EXPECT_TRUE(ShowsSelected(1));
  EXPECT_FALSE(ShowsSelected(2));
  // The third button exists in the panel but has no page, so it is found and has to be inactive.
  EXPECT_FALSE(Button(3)->GetGameObject().ActiveSelf()) << "a button without its page is hidden";

  const float page = static_cast<float>(PanelSuitOffer::PageWidth);
  Drag(-0.4f * page);
  EXPECT_EQ(scroll->ContentOffset(), glm::vec2(0.0f)) << "less than half a page springs back";
  EXPECT_TRUE(ShowsSelected(1));

  Drag(-0.6f * page);
  // Going to the next page moves the content left, so page index 1 rests at x = -PageWidth.
  EXPECT_NEAR(scroll->ContentOffset().x, -page, 0.01f);
  EXPECT_EQ(scroll->ContentOffset().y, 0.0f) << "the list only moves sideways";
  EXPECT_FALSE(scroll->IsMoving());
  EXPECT_EQ(panel->scrollViewButtons->CurrentIndex(), 1);
  EXPECT_TRUE(ShowsSelected(2));
  EXPECT_FALSE(ShowsSelected(1));

  // A drag past the last page settles back on it.
  Drag(-0.8f * page);
  EXPECT_NEAR(scroll->ContentOffset().x, -page, 0.01f);
  EXPECT_TRUE(ShowsSelected(2));
}

TEST_F(SuitOfferPagesTest, AButtonPressScrollsToItsPage) {
  ASSERT_TRUE(platform::UI::Click(PathOf(std::string(PanelSuitOffer::PageButtons) + "/Page2")));
  // A press gets 20 frames to arrive, against the 120 a released drag gets to settle.
  world->Step(20);
  EXPECT_NEAR(scroll->ContentOffset().x, -static_cast<float>(PanelSuitOffer::PageWidth), 0.01f);
  EXPECT_EQ(panel->scrollViewButtons->CurrentIndex(), 1);
  EXPECT_TRUE(ShowsSelected(2));
  ASSERT_TRUE(platform::UI::Click(PathOf(std::string(PanelSuitOffer::PageButtons) + "/Page1")));
  world->Step(20);
  EXPECT_NEAR(scroll->ContentOffset().x, 0.0f, 0.01f);
  EXPECT_TRUE(ShowsSelected(1));
  EXPECT_FALSE(ShowsSelected(2));
}

// The selector's set-up errors, on a view of three pages: each leaves the view unselected.
TEST_F(GaragePanelsTest, ScrollViewButtonsRefuseTooFewButtonsAndButtonsWithoutAnimation) {
  struct Case {
    int buttons;
    bool animated;
    const char* error;
  };
  // The first case has two buttons for three pages. The second has the right number, so it gets
  // past the count check and fails on the missing Animation alone.
  for (const Case& c : {Case{2, true, "ScrollViewButtons buttons count is wrong"},
                        Case{3, false, "ScrollViewButtons button objects require Animation script on it"}}) {
    platform::GameObject* view = platform::GameObject::Create("View");
    for (int i = 0; i < 3; ++i) platform::GameObject::Create("Page")->GetTransform().SetParent(&view->GetTransform(), false);
    platform::GameObject* buttons = platform::GameObject::Create("Buttons");
    for (int i = 0; i < c.buttons; ++i) {
      platform::GameObject* button = platform::GameObject::Create("Button");
      button->GetTransform().SetParent(&buttons->GetTransform(), false);
      if (c.animated) button->AddComponent<platform::Animation>();
    }
    auto* selector = platform::GameObject::Create("Selector")->AddComponent<ScrollViewButtons>();
    // Both references are set before Init, which the test calls by hand; no frame runs inside the
    // loop.
    selector->_scrollViewTransform = platform::Ref<platform::GameObject>(view);
    selector->_buttonsParent = platform::Ref<platform::GameObject>(buttons);
    // A fresh capture for each case, started before Init, so the errors of the first case can't
    // satisfy the checks of the second.
    platform::LogCapture log;
    selector->Init();
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
    // -1 means that no page is selected. A later press has to be refused with its own error rather
    // than scroll, which is why a null button will do as the argument.
    EXPECT_EQ(selector->CurrentIndex(), -1) << c.error;
    selector->OnButtonClick(nullptr);
    EXPECT_TRUE(log.Contains("ScrollViewButtons buttons contain error"));
  }
}

TEST_F(GaragePanelsTest, SmallComponentsOpenTheirMenuBlinkAndHide) {
  platform::GameObject* parent = platform::GameObject::Create("Scene");
  platform::GameObject* button = platform::GameObject::Create("ButtonPromo");
  button->GetTransform().SetParent(&stack->menu->GetTransform(), false);
  int oldHandlerRuns = 0;
  // This handler is attached before OpenMenuButton. Its counter staying at 0 after the click shows
  // that OpenMenuButton replaces the handlers already there instead of adding one.
  button->AddComponent<platform::UIButton>()->onClick.push_back([&oldHandlerRuns] { ++oldHandlerRuns; });
  button->AddComponent<OpenMenuButton>()->_menuType = MenuType::PromoCode;
  world->Step();
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(*button)));
  world->Step(2);
  EXPECT_NE(stack->Opened<Panel_PromoCode>(), nullptr);
  EXPECT_EQ(oldHandlerRuns, 0) << "the menu button is the only handler";

  platform::GameObject* mark = platform::GameObject::Create("Mark");
  mark->GetTransform().SetParent(&parent->GetTransform(), false);
  auto* sprite = mark->AddComponent<platform::UISprite>();
  mark->AddComponent<BlinkingSprite>();
  // No frame has run since BlinkingSprite was added, so the sprite must be hidden by the adding
  // itself.
  EXPECT_FALSE(sprite->Enabled()) << "hidden from the start";
  bool shown = false;
  // At most 40 steps of 0.1 s, so the first blink has to come within 4 s. The loop stops on the
  // step that shows the sprite, which leaves the blink's end to be checked next.
  for (int i = 0; i < 40 && !shown; ++i) {
    world->StepWith(0.1);
    shown = sprite->Enabled();
  }
  EXPECT_TRUE(shown) << "a blink within the longest delay";
  world->StepWith(0.25);
  EXPECT_FALSE(sprite->Enabled()) << "the blink lasts its 0.2 s";

  auto* close = parent->AddComponent<CloseMessage>();
  // The component sits on the parent but hides the object it refers to, so it's the mark that goes
  // inactive.
  close->goMessage = platform::Ref<platform::GameObject>(mark);
  close->Close();
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_EQ(SetCanvasBounds::GetSafeArea().x, 0.0f);
}

}  // namespace
