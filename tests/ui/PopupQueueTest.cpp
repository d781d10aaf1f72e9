// The popup queue over a real menu stack: one window at a time, only while no menu is open,
// an off-queue window next, a window without a handler dropped, method entries, and the end
// of a window reported once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/TestWorld.h"
#include "platform/input/Input.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/UI.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/QuestionPanel.h"
#include "ui/popup/PopupWindowsController.h"

namespace {

using namespace Scripts::UI;

// Popups are queued through the controller and the tests follow which one becomes current as menus
// close and windows end. Every handler is registered in the controller's window list during
// set-up, and a request finds its handler there by window kind. Results come back through the
// callback given with the request, so counters captured by reference record how often each end is
// reported. Steps between the actions let the queue move on.
class PopupQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    stack.emplace();
    menu = stack->menu;
    platform::GameObject* popups = platform::GameObject::Create("Popups");
    queue = popups->AddComponent<PopupWindowsController>();
    queue->_menuController = menu;
    // The order of this list fixes the indices used in the tests: widgets[0] is Messages and
    // widgets[1] is RateMe.
    for (PopupWindow window : {PopupWindow::Messages, PopupWindow::RateMe}) {
      platform::GameObject* panel = platform::GameObject::Create(PopupWindowName(window));
      auto* handler = popups->AddComponent<PopupWidgetHandler>();
      handler->_panel = platform::Ref<platform::GameObject>(panel);
      handler->_windowName = window;
      widgets.push_back(handler);
      queue->_windows.emplace_back(handler);
    }
    queue->_windows.emplace_back(popups->AddComponent<PopupMethodHandler>());
    world->Step();
  }
  void TearDown() override { world.reset(); }

  // An idle queue also yields Method here, so a test that needs to know that nothing is showing
  // checks CurrentWindowRecord for null instead.
  PopupWindow Current() const {
    return queue->CurrentWindowRecord ? queue->CurrentWindowRecord->Data->Window() : PopupWindow::Method;
  }

  std::unique_ptr<platform::TestWorld> world;
  std::optional<testsupport::MenuStack> stack;
  platform::Ref<MenuController> menu;
  platform::Ref<PopupWindowsController> queue;
  std::vector<PopupWidgetHandler*> widgets;
};

TEST_F(PopupQueueTest, WindowsWaitForTheMenusAndAnOffQueueWindowComesNext) {
  // The question panel is there only to keep the count of opened menus above zero, which holds the
  // queue back until CloseAll.
  QuestionPanel::Show("Ready?", "", "", nullptr, nullptr);
  world->Step();
  ASSERT_GT(menu->OpenedMenuCount(), 0);
  std::vector<std::string> ended;
  queue->ShowWindow(PopupWindow::Messages, false, [&ended](const PopupResult& r) {
    ended.push_back(r.Status == PopupResultStatus::Ignore ? "messages ignore" : "messages other");
  });
  int dropped = 0;
  // Set-up registers no handler for Congrats, so the request never enters the queue and its
  // callback is not run; the count is still 0 at the end.
  queue->ShowWindow(PopupWindow::Congrats, false, [&dropped](const PopupResult&) { ++dropped; });
  EXPECT_EQ(queue->QueuedCount(), 1u) << "no handler: dropped";
  world->Step(3);
  EXPECT_EQ(queue->CurrentWindowRecord, nullptr) << "a menu is open";

  menu->CloseAll();
  world->Step(3);
  ASSERT_EQ(Current(), PopupWindow::Messages);
  EXPECT_TRUE(widgets[0]->IsShowing());
  int methodRuns = 0;
  // The second function answers whether the method is still showing. As it returns false, the
  // entry ends as soon as it has run and does not block the queue.
  queue->ShowMethod([&methodRuns] { ++methodRuns; }, [] { return false; });
  // The true flag puts RateMe ahead: the method entry was added first, yet RateMe is shown after
  // Messages and the method runs only when RateMe has closed.
  queue->ShowWindow(PopupWindow::RateMe, true, nullptr);
  EXPECT_TRUE(queue->CheckQueue(PopupWindow::RateMe));

  // Tab closes the widget window; its end is reported once, then the off-queue one shows.
  platform::Input::Feed().PressKey(platform::KeyCode::Tab);
  world->Step();
  // The key is released after one frame, so that the press cannot carry over to the window that
  // follows.
  platform::Input::Feed().ReleaseKey(platform::KeyCode::Tab);
  world->Step(2);
  EXPECT_EQ(ended, std::vector<std::string>{"messages ignore"});
  EXPECT_EQ(Current(), PopupWindow::RateMe) << "off queue: before the older method entry";
  widgets[1]->CloseWindow();
  world->Step(3);
  EXPECT_EQ(methodRuns, 1) << "the method ran in turn and ended as its IsShowing said";
  EXPECT_EQ(queue->CurrentWindowRecord, nullptr);
  EXPECT_EQ(dropped, 0);
  // Counted again after the whole queue has drained, so a late second report for Messages would
  // show up.
  EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
