// The prize reveal screen through a real menu stack: one tap per prize, then the grid of all
// of them scaling in cell by cell, and the count shown only above one.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameModules.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/CleanRun.h"
#include "ui/MenuController.h"
#include "ui/PanelGetPrize.h"

namespace {

// Prizes are handed to the static Show, which opens the reveal panel in a menu controller built by
// hand on a small UI tree. Each tap runs the close button's callbacks and steps the world, moving
// the panel from one prize to the next, then to the grid, and finally closing it. With a single
// prize the grid stage is skipped. The tests look the panel up afresh after each tap, since a tap
// may have closed it.
class PrizeRevealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    platform::GameObject* root = platform::GameObject::Create("UI");
    root->AddComponent<platform::UIRoot>();
    platform::GameObject* container = platform::GameObject::Create(MenuController::ContainerName);
    container->GetTransform().SetParent(&root->GetTransform(), false);
    menu = root->AddComponent<MenuController>();
    // The container is assigned before the first step, so the controller has it by the time frames
    // run and menus are opened.
    menu->Container = platform::Ref<platform::GameObject>(container);
    world->Step();
  }
  void TearDown() override { world.reset(); }

  // Returns the first reveal panel among the opened menus, or null once it has closed, which is
  // how the tests recognise the end.
  PanelGetPrize* Panel() {
    for (MenuBase* each : menu->GetOpenedMenus()) {
      if (auto* panel = dynamic_cast<PanelGetPrize*>(each)) return panel;
    }
    return nullptr;
  }
  // Needs an open panel. The button's callbacks are run directly, without pointer input, and a
  // failed assertion here leaves only this helper, not the calling test.
  void Tap() {
    platform::Transform* close = Panel()->GetTransform().Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    platform::RunCallbacks(close->GetGameObject().GetComponent<platform::UIButton>()->onClick);
    world->Step(2);
  }
  static PrizeItem Gems(int32_t count) {
    PrizeItem prize;
    prize.type = PrizeType::GEM;
    prize.count = count;
    return prize;
  }

  std::unique_ptr<platform::TestWorld> world;
  platform::Ref<MenuController> menu;
};

TEST_F(PrizeRevealTest, OnePrizeNeedsTwoTapsAndShowsNoGrid) {
  PanelGetPrize::Show(Gems(1));
  world->Step(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->_count->ActiveSelf()) << "a count of 1 is not shown";
  Tap();
  ASSERT_NE(Panel(), nullptr) << "the first tap ends the reveal";
  EXPECT_FALSE(Panel()->_allItems->ActiveSelf());
  EXPECT_TRUE(Panel()->Cells().empty());
  Tap();
  EXPECT_EQ(Panel(), nullptr) << "the second closes the screen";
}

TEST_F(PrizeRevealTest, SeveralPrizesAreRevealedOneByOneThenScaleInAsAGrid) {
  // The order matters: the first prize gives the label "5", and the single gem comes last so that
  // cell 2 is the one without a count.
  PanelGetPrize::Show(std::vector<PrizeItem>{Gems(5), Gems(20), Gems(1)});
  world->Step(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->_count->ActiveSelf());
  EXPECT_EQ(Panel()->_countLabel->Text(), "5");
  // Three prizes take three taps: the first leads to 20 gems, the second to the single gem and the
  // third ends the reveal and brings the grid.
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(Panel()->IsRevealing()) << tap;
    Tap();
  }
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->IsRevealing());
  ASSERT_EQ(Panel()->Cells().size(), 3u);
  EXPECT_TRUE(Panel()->_allItems->ActiveSelf());
  EXPECT_FALSE(Panel()->Cells()[2].count->ActiveSelf()) << "no count for 1 in the grid either";
  EXPECT_LT(Panel()->ElementIndexForScale(), 3) << "the cells scale in one after another";
  // The index counts up as cells begin their turn, so it reaches 3, the number of cells, only
  // after enough frames have passed.
  world->Step(120);
  EXPECT_EQ(Panel()->ElementIndexForScale(), 3);
  EXPECT_EQ(PanelGetPrize::Revealed().size(), 3u);
  Tap();
  EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
