#pragma once
// The task panel: one horizontal scroll view with three tabs, Marathon, Tasks and Daily (the
// Daily tab also holds the row of daily blocks). Each tab's content is a pad (TaskPad) with
// one item per task: the marathon day with its prize, the main task with its progress and a
// go button, the daily task with a replace button paid by a rewarded ad, the block with its
// prize. The tab follows the scroll; the layout follows every change of task state. Opened
// by itself on a new marathon day (AutoOpen, once per run) and from the garage's tasks button.
// With the developer flag it also offers a view of every task the configuration holds.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "tasks/TaskPad.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
class UILabel;
class UIScrollView;
}  // namespace platform

class TaskPanel : public MenuBase {
 public:
  enum class TaskState : int32_t { Marathon = 0, Tasks = 1, Daily = 2 };
  static constexpr int32_t ItemWidgetWidth = 119;

  // Widget positions and scroll borders for n marathon days and m main tasks.
  struct Layout {
    float tasksX = 0;
    float dailyX = 0;
    std::array<int32_t, 2> offsets{};
  };
  static Layout LayoutFor(int32_t marathonCount, int32_t mainCount);

  static void BuildResource(platform::GameObject& root);
  static void AutoOpen();
  MenuType Type() const override { return MenuType::TaskPanel; }

  platform::Ref<platform::UIScrollView> _scrollView;
  platform::Ref<platform::UILabel> namePanel;
  platform::Ref<platform::GameObject> _allTaskComplete;
  platform::Ref<TaskPad> _widgetMarathon;
  platform::Ref<platform::GameObject> _widgetTasks, _widgetDaily;
  platform::Ref<platform::GameObject> _shade_Marathon, _shade_Tasks, _shade_Daily;
  std::map<const platform::GameObject*, TaskState> _tabsShades;
  TaskState _state = TaskState::Tasks;
  std::array<int32_t, 2> _offsets{};

  // The developer's view (debug flag only): every configured marathon day, main task and daily
  // task in one list, swapped with the normal view by the test button.
  platform::Ref<platform::UIScrollView> _debugScrollView;
  platform::Ref<platform::GameObject> _debugTaskPad;
  platform::Ref<platform::GameObject> _buttonTest;
  bool _isDebugPanelVisible = false;

  static inline std::vector<TaskPad::PadType> padsFinishedCreation;
  static inline bool _isShownMarathonNewDay = false;

  void OnTabClick(const platform::GameObject* tab);
  void CorrectPositionWindows();
  void SelectPad(TaskState state);
  void ChangeState(TaskState state);
  void OnTaskPadFinished(TaskPad::PadType type);
  TaskState State() const { return _state; }
  void OnTestButton();

  static void ResetForTests();

 protected:
  void OnShow() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Create();
  void FollowScroll();
  void BuildDebugItems();
  bool created = false;
  bool subscribed = false;
  bool selectAtEndOfFrame = false;
};
