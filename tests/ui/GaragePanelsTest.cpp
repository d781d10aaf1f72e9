// The small garage panels through a real menu stack (the message panel's default texts, the
// suit offer that closes itself while switched off, the promo code's prize display) and the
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
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/MenuEvents.h"
#include "ui/PanelGetPrize.h"
#include "ui/garage/GaragePanels.h"
#include "ui/garage/SmallSceneComponents.h"

namespace {

using testsupport::MenuStack;

class GaragePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    stack.emplace();
    world->Step();
  }
  void TearDown() override { world.reset(); }

  std::unique_ptr<platform::TestWorld> world;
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

  MenuEvents::OpenMenuEvent(MenuType::InfoPanel, std::make_shared<MenuParams>(std::vector<std::any>{
                                                     std::string("Saved"), std::any(), std::string("Fine")}));
  world->Step(2);
  info = stack->Opened<PanelInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->_text->Text(), "Saved");
  EXPECT_EQ(info->_headerText->Text(), platform::Localization::Get("0050")) << "a null parameter shows the default";
  EXPECT_EQ(info->_buttonText->Text(), "Fine");
  ASSERT_TRUE(platform::UI::Click(MenuStack::PathOf(info->_buttonText->GetGameObject().GetTransform().Parent()->GetGameObject())));
  world->Step(2);
  EXPECT_EQ(stack->Opened<PanelInfo>(), nullptr);
}

TEST_F(GaragePanelsTest, TheSuitOfferClosesItselfWhileSwitchedOffAndThePromoPrizeIsShown) {
  ConfigLoader::ConfigData()[PanelSuitOffer::ActiveKey] = "0";
  MenuEvents::OpenMenuEvent(MenuType::OfferSuit);
  world->Step(3);
  EXPECT_EQ(stack->Opened<PanelSuitOffer>(), nullptr);
  ConfigLoader::ConfigData()[PanelSuitOffer::ActiveKey] = "1";
  MenuEvents::OpenMenuEvent(MenuType::OfferSuit);
  world->Step(3);
  EXPECT_NE(stack->Opened<PanelSuitOffer>(), nullptr);

  Panel_PromoCode::ShowPrize(PrizeType::GEM, 150, "gems");
  ASSERT_FALSE(PanelGetPrize::Revealed().empty());
  const PrizeItem& prize = PanelGetPrize::Revealed().back();
  EXPECT_EQ(prize.id, 0);
  EXPECT_EQ(prize.type, PrizeType::GEM);
  EXPECT_EQ(static_cast<int>(prize.extraType), 0);
  EXPECT_EQ(prize.count, 150);
  EXPECT_EQ(prize.itemKey, "gems");
}

TEST_F(GaragePanelsTest, SmallComponentsOpenTheirMenuBlinkAndHide) {
  platform::GameObject* parent = platform::GameObject::Create("Scene");
  platform::GameObject* button = platform::GameObject::Create("ButtonPromo");
  button->GetTransform().SetParent(&stack->menu->GetTransform(), false);
  int oldHandlerRuns = 0;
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
  EXPECT_FALSE(sprite->Enabled()) << "hidden from the start";
  bool shown = false;
  for (int i = 0; i < 40 && !shown; ++i) {
    world->StepWith(0.1);
    shown = sprite->Enabled();
  }
  EXPECT_TRUE(shown) << "a blink within the longest delay";
  world->StepWith(0.25);
  EXPECT_FALSE(sprite->Enabled()) << "the blink lasts its 0.2 s";

  auto* close = parent->AddComponent<CloseMessage>();
  close->goMessage = platform::Ref<platform::GameObject>(mark);
  close->Close();
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_EQ(SetCanvasBounds::GetSafeArea().x, 0.0f);
}

}  // namespace
