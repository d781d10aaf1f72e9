// The shared dialogs through a real menu stack: the question panel's texts, answers and
// automatic close, the buy-count panel's count, the loading overlay's restyling and the
// click blocker's drain.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/CoreReset.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/UI.h"
#include "server/userdata/UserData.h"
#include "core/Events.h"
#include "shop/Price.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuController.h"
#include "ui/QuestionBuyPanel.h"
#include "ui/QuestionPanel.h"
#include "ui/UiLocker.h"

namespace {

class SharedDialogsTest : public ::testing::Test {
 protected:
  // The world comes first, then the platform wiring, then the menu stack built on top of both. The
  // closing step gives the new stack one frame before a test shows its first panel.
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    stack.emplace();
    menu = stack->menu;
    world->Step();
  }
  // The world goes here, while `stack` and `menu` are destroyed later with the fixture itself, so
  // their destructors run with no world left.
  void TearDown() override { world.reset(); }

  // Looks the panel up afresh at each call and gives null once it has closed, which is how the
  // tests check for a close.
  template <typename Panel>
  Panel* Opened() {
    return stack->Opened<Panel>();
  }
  // Press and release each get their own frame, so the key is seen going down and then up. Without
  // the release a second call would find the key still held.
  void PressBack() {
    platform::Input::Feed().PressKey(platform::KeyCode::Escape);
    world->Step();
    platform::Input::Feed().ReleaseKey(platform::KeyCode::Escape);
    world->Step();
  }

  std::unique_ptr<platform::TestWorld> world;
  std::optional<testsupport::MenuStack> stack;
  platform::Ref<MenuController> menu;
};

// Both counters live through two questions: the first is answered yes, the second is left with the
// back key, so the final values must still be 1 and 0.
TEST_F(SharedDialogsTest, TheQuestionShowsItsTextsAndEachAnswerRunsOnlyItsAction) {
  int yes = 0, no = 0;
  QuestionPanel::Show("Leave the party?", "", "", [&yes] { ++yes; }, [&no] { ++no; });
  QuestionPanel* panel = Opened<QuestionPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_labelQuestion->Text(), "Leave the party?");
  EXPECT_EQ(panel->_labelButtonYes->Text(), "0099") << "empty button texts keep the defaults";
  EXPECT_EQ(panel->_labelButtonNo->Text(), "0098");
  platform::Transform* yesButton = panel->GetTransform().Find(QuestionPanel::YesButton);
  ASSERT_NE(yesButton, nullptr);
  // Runs the button's own callbacks instead of calling the panel's handler, so the wiring between
  // button and answer is covered as well.
  platform::RunCallbacks(yesButton->GetGameObject().GetComponent<platform::UIButton>()->onClick);
  world->Step(2);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_EQ(Opened<QuestionPanel>(), nullptr);

  QuestionPanel::Show("Again?", "Sure", "Never", [&yes] { ++yes; }, [&no] { ++no; });
  panel = Opened<QuestionPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_labelButtonYes->Text(), "Sure");
  PressBack();
  EXPECT_EQ(Opened<QuestionPanel>(), nullptr);
  EXPECT_EQ(yes, 1) << "the back key closes without an answer";
  EXPECT_EQ(no, 0);
}

// A question with a deadline is answered early and a second one without a deadline takes its
// place. When the first deadline passes, the second question must survive it.
TEST_F(SharedDialogsTest, TheAutomaticCloseEndsOnlyTheQuestionItWasSetFor) {
  platform::Ref<DateManager> dates = DateManager::Instance();
  ASSERT_TRUE(dates);
  QuestionPanel::Show("Join the party?", "", "", nullptr, nullptr, 10.0f);
  world->Step();
  Opened<QuestionPanel>()->OnPressNo();
  world->Step(3);
  QuestionPanel::Show("Report the player?", "", "", nullptr, nullptr);
  world->Step();
  ASSERT_NE(Opened<QuestionPanel>(), nullptr);
  // The server clock is moved by hand, so nothing waits in real time: 11 seconds is just past the
  // 10 second deadline. The counters are then checked at once against the new time.
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(11);
  dates->CheckCountersImidiately();
  world->Step(2);
  EXPECT_NE(Opened<QuestionPanel>(), nullptr) << "a later question stays until it is answered";
  Opened<QuestionPanel>()->OnPressNo();
  world->Step(3);

  // The same deadline again, this time left unanswered. Without this half the test would also pass
  // if the timer never closed anything.
  QuestionPanel::Show("Join the party?", "", "", nullptr, nullptr, 10.0f);
  world->Step();
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(11);
  dates->CheckCountersImidiately();
  world->Step(2);
  EXPECT_EQ(Opened<QuestionPanel>(), nullptr) << "an unanswered question closes at its deadline";
}

// With 35 coins at 10 apiece the balance pays for 3, and the remaining 5 coins buy nothing. The
// panel's last argument decides between a chosen count and a single item.
TEST_F(SharedDialogsTest, TheBuyCountOffersWhatTheBalancePaysFor) {
  DataTransfer::UserData::Coins = 35;
  std::optional<int32_t> bought;
  int closed = 0;
  QuestionBuyPanel::Show("How many blocks?", Price(10, Currency::Coins()), [&bought](int32_t n) { bought = n; },
                         [&closed] { ++closed; }, false);
  QuestionBuyPanel* panel = Opened<QuestionBuyPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->MaxCount(), 3);
  EXPECT_TRUE(panel->_scrollBar->GetGameObject().ActiveSelf());
  // 1.0 is the far end of the bar, so it selects the maximum: 3 pieces, priced 3 x 10 = 30.
  panel->_scrollBar->SetValue(1.0f);
  world->Step();
  EXPECT_EQ(panel->_labelCount->Text(), "3 x");
  EXPECT_EQ(panel->_labelPrice->Text(), "30");
  panel->OnPressYes();
  EXPECT_EQ(bought, 3);
  EXPECT_EQ(closed, 1) << "yes runs the count action, then the close action";
  world->Step(3);

  // Emptied before each further panel, so a count left from the previous one cannot satisfy the
  // next check.
  bought.reset();
  QuestionBuyPanel::Show("One element?", Price(10, Currency::Coins()), [&bought](int32_t n) { bought = n; },
                         [&closed] { ++closed; }, true);
  panel = Opened<QuestionBuyPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->_scrollBar->GetGameObject().ActiveSelf());
  EXPECT_FALSE(panel->_labelCount->GetGameObject().ActiveSelf());
  // With the count controls hidden, yes buys exactly one, whatever number the balance would pay
  // for.
  panel->OnPressYes();
  EXPECT_EQ(bought, 1);
  world->Step(3);

  bought.reset();
  QuestionBuyPanel::Show("Closed?", Price(10, Currency::Coins()), [&bought](int32_t n) { bought = n; },
                         [&closed] { ++closed; }, false);
  PressBack();
  EXPECT_FALSE(bought) << "the back key runs only the close action";
  // `closed` runs on through all three panels: one for each yes and one for the back key.
  EXPECT_EQ(closed, 3);
}

TEST_F(SharedDialogsTest, ASecondShowRestylesTheOpenOverlayAndTheBackKeyLeavesIt) {
  LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent);
  LoadingPanel* overlay = Opened<LoadingPanel>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FLOAT_EQ(overlay->background->Alpha(), 0.8f);
  EXPECT_EQ(overlay->textLabel->Text(), "0007");
  EXPECT_FALSE(overlay->cancelButton->ActiveSelf());
  // Read before the second Show, so a reopened overlay would give a different number even if the
  // pointer stayed the same.
  const int shows = overlay->ShowCount();

  int cancels = 0;
  LoadingPanel::Show(LoadingPanel::TypeLoading::Reconnect, [&cancels] { ++cancels; });
  EXPECT_EQ(Opened<LoadingPanel>(), overlay);
  EXPECT_EQ(overlay->ShowCount(), shows) << "restyled, not opened again";
  EXPECT_FLOAT_EQ(overlay->background->Alpha(), 1.0f);
  EXPECT_EQ(overlay->textLabel->Text(), "0820");
  EXPECT_TRUE(overlay->cancelButton->ActiveSelf());

  PressBack();
  EXPECT_EQ(Opened<LoadingPanel>(), overlay);
  EXPECT_EQ(cancels, 0);
  LoadingPanel::Hide();
  world->Step(2);
  EXPECT_EQ(Opened<LoadingPanel>(), nullptr);
  EXPECT_EQ(cancels, 0) << "Hide does not run the cancel action";
}

TEST_F(SharedDialogsTest, TheOverlaysCancelButtonRunsItsActionAndRaisesTheCancelNotification) {
  int cancels = 0;
  int heard = 0;
  // The listener captures a local by reference and the event is static, so it is removed under the
  // same key before the test returns.
  Events::cancelButton += Listener<>(ListenerKey::Slot(&heard, 0), [&heard] { ++heard; });
  LoadingPanel::Show(LoadingPanel::TypeLoading::Reconnect, [&cancels] { ++cancels; });
  LoadingPanel* overlay = Opened<LoadingPanel>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->cancelButton->ActiveInHierarchy());
  ASSERT_TRUE(platform::UI::Click(testsupport::MenuStack::PathOf(*overlay->cancelButton)));
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(heard, 1) << "what waits behind the overlay (a reconnect) hears the cancel";
  world->Step(2);
  EXPECT_EQ(Opened<LoadingPanel>(), nullptr);
  Events::cancelButton.Remove(ListenerKey::Slot(&heard, 0));
}

// Frames of 0.1 s make the count exact: a 3 second lock takes 3.0 / 0.1 = 30 steps. With two locks
// each step drains 0.2, so it takes 15.
TEST_F(SharedDialogsTest, ALockDrainsInStepsOfATenthAndASecondLockDrainsTwiceAsFast) {
  world->SetFrameSeconds(0.1);
  platform::GameObject* button = platform::GameObject::Create("Send");
  button->AddComponent<platform::UIButton>();
  button->AddComponent<platform::UISprite>();
  auto* locker = button->AddComponent<UI::UiLocker>();
  world->Step();
  locker->Lock(3.0f);
  EXPECT_TRUE(locker->IsLocked());
  EXPECT_FALSE(button->GetComponent<platform::UIButton>()->IsEnabled());
  int steps = 0;
  // The cap of 100 turns a lock that never drains into a failed count instead of an endless loop.
  while (locker->IsLocked() && steps < 100) {
    world->Step();
    ++steps;
  }
  EXPECT_EQ(steps, 30);
  EXPECT_TRUE(button->GetComponent<platform::UIButton>()->IsEnabled());

  locker->Lock(3.0f);
  // The second lock lands while the first still runs. If it merely restarted the time the loop
  // would take 30 steps, and if the times added up, 60.
  locker->Lock(3.0f);
  steps = 0;
  while (locker->IsLocked() && steps < 100) {
    world->Step();
    ++steps;
  }
  EXPECT_EQ(steps, 15);
}

}  // namespace
