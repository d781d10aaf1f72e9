/*
 * Builds the tabbed task panel and keeps its tab, scroll position and widget layout in step.
 * BuildResource assembles the widget tree and stores the refs that the other methods use; the
 * first OnShow subscribes to pad updates and picks a starting tab. The pads report back as they
 * finish, and once all types have reported, SelectPad scrolls to the current tab. From then on
 * Update compares the scroll offset with the borders in _offsets and changes _state when a border
 * is crossed. CorrectPositionWindows must have run before those borders mean anything.
 */
#include "ui/TaskPanel.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "tasks/SoftTaskController.h"
#include "tasks/SoftTaskList.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/MenuParams.h"
#include "ui/TaskPadItems.h"

namespace {

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

TaskPad* AddPad(platform::GameObject* parent, const std::string& name, TaskPad::PadType type,
                PadItem* (*make)(platform::GameObject&), platform::Ref<TaskPanel> panel) {
  platform::GameObject* object = Child(parent, name);
  auto* grid = object->AddComponent<platform::UIGrid>();
  grid->arrangement = platform::UIGrid::Arrangement::Horizontal;
  grid->cellWidth = static_cast<float>(TaskPanel::ItemWidgetWidth);
  auto* pad = object->AddComponent<TaskPad>();
  pad->padType = type;
  pad->makeItem = make;
  // The pad holds a ref rather than a plain pointer and tests it on each call, so a pad that
  // finishes without a live panel does nothing.
  pad->onFinished = [panel](TaskPad::PadType finished) {
    if (panel) panel->OnTaskPadFinished(finished);
  };
  return pad;
}

// The cast holds only while PanelTab numbers its tabs as TaskState does: 0 marathon, 1 tasks, 2
// daily.
TaskPanel::TaskState StateOf(SoftTaskController::PanelTab tab) { return static_cast<TaskPanel::TaskState>(tab); }

}  // namespace

// Positions grow to the right, while the borders are negative because the content moves left as
// the user scrolls on. With 7 marathon days and 3 main tasks, tasksX is 7 * 119 + 80 = 913 and
// dailyX is 913 + 357 + 240 = 1510; the borders are -833 - 60 = -893 and -893 - 357 - 60 = -1310.
// Moving to Tasks puts the content at -913, just past the first border, so FollowScroll agrees
// with the tab selected. Changing one constant alone can break that agreement.
TaskPanel::Layout TaskPanel::LayoutFor(int32_t marathonCount, int32_t mainCount) {
  Layout layout;
  layout.tasksX = static_cast<float>(marathonCount * ItemWidgetWidth + 80);
  layout.dailyX = layout.tasksX + static_cast<float>(mainCount * ItemWidgetWidth + 240);
  layout.offsets[0] = -ItemWidgetWidth * marathonCount - 60;
  layout.offsets[1] = layout.offsets[0] - ItemWidgetWidth * mainCount - 60;
  return layout;
}

// Exists is tested first so that Instance is not touched without a controller. The flag is set
// before the menu event goes out. The parameter must be exactly a TaskState, since OnShow reads it
// back with any_cast.
void TaskPanel::AutoOpen() {
  if (!SoftTaskController::Exists() || !SoftTaskController::Instance().newMarathonDay || _isShownMarathonNewDay) return;
  _isShownMarathonNewDay = true;
  MenuEvents::OpenMenuEvent(MenuType::TaskPanel, std::make_shared<MenuParams>(std::vector<std::any>{std::any(TaskState::Marathon)}));
}

// Precondition: root already carries a TaskPanel component. The handlers capture self, a ref they
// test before use, instead of the raw pointer.
void TaskPanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<TaskPanel>();
  platform::Ref<TaskPanel> self(panel);
  panel->namePanel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "Title", ""));
  // The tab objects; a shown one is the shade over a tab not on show.
  const std::pair<const char*, TaskState> tabs[] = {
      {"TabMarathon", TaskState::Marathon}, {"TabTasks", TaskState::Tasks}, {"TabDaily", TaskState::Daily}};
  for (const auto& [name, state] : tabs) {
    platform::UIButton* tab = MenuPanelFactory::AddButton(&root, name, name, nullptr);
    // The button is made without a callback because the handler needs the button's own object,
    // which is known only after AddButton returns. That object is also the key under which
    // OnTabClick finds the tab's state.
    tab->onClick.clear();
    const platform::GameObject* object = &tab->GetGameObject();
    tab->onClick.push_back([self, object] {
      if (self) self->OnTabClick(object);
    });
    platform::Ref<platform::GameObject> ref(&tab->GetGameObject());
    if (state == TaskState::Marathon) panel->_shade_Marathon = ref;
    if (state == TaskState::Tasks) panel->_shade_Tasks = ref;
    if (state == TaskState::Daily) panel->_shade_Daily = ref;
  }
  platform::GameObject* scroll = Child(&root, "Rows");
  auto* view = scroll->AddComponent<platform::UIScrollView>();
  view->movement = platform::UIScrollView::Movement::Horizontal;
  panel->_scrollView = platform::Ref<platform::UIScrollView>(view);
  panel->_widgetMarathon = platform::Ref<TaskPad>(AddPad(scroll, "Marathon", TaskPad::PadType::Marathon, &MarathonItem::Make, self));
  platform::GameObject* tasks = Child(scroll, "Tasks");
  AddPad(tasks, "Pad", TaskPad::PadType::Tasks, &TasksItem::Make, self);
  platform::GameObject* daily = Child(scroll, "Daily");
  // The daily tab holds two pads under one parent, so moving _widgetDaily shifts both. That makes
  // four pads for three tabs, and each pad reports its own type when finished.
  AddPad(daily, "Blocks", TaskPad::PadType::DailyBlock, &BlockItem::Make, self)->GetTransform().SetLocalPosition({0.0f, 100.0f, 0.0f});
  AddPad(daily, "Pad", TaskPad::PadType::Daily, &DailyItem::Make, self);
  panel->_widgetTasks = platform::Ref<platform::GameObject>(tasks);
  panel->_widgetDaily = platform::Ref<platform::GameObject>(daily);
  platform::GameObject* allDone = Child(&root, "AllTaskComplete");
  MenuPanelFactory::AddLabel(allDone, "Label", "");
  allDone->SetActive(false);
  panel->_allTaskComplete = platform::Ref<platform::GameObject>(allDone);
  // The developer's view, hidden until the test button shows it.
  platform::GameObject* debugRows = Child(&root, "DebugRows");
  auto* debugView = debugRows->AddComponent<platform::UIScrollView>();
  debugView->movement = platform::UIScrollView::Movement::Horizontal;
  panel->_debugScrollView = platform::Ref<platform::UIScrollView>(debugView);
  platform::GameObject* debugPad = Child(debugRows, "Pad");
  auto* debugGrid = debugPad->AddComponent<platform::UIGrid>();
  debugGrid->arrangement = platform::UIGrid::Arrangement::Horizontal;
  debugGrid->cellWidth = static_cast<float>(ItemWidgetWidth);
  panel->_debugTaskPad = platform::Ref<platform::GameObject>(debugPad);
  debugRows->SetActive(false);
  platform::UIButton* test = MenuPanelFactory::AddButton(&root, "ButtonTest", "Test", [self] {
    if (self) self->OnTestButton();
  });
  test->GetGameObject().SetActive(false);
  panel->_buttonTest = platform::Ref<platform::GameObject>(&test->GetGameObject());
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

// The pad is emptied first, so showing the panel again does not double the items. The three lists
// share one pad, but index starts at 0 again for each list, and each item gets its own list's
// type.
void TaskPanel::BuildDebugItems() {
  platform::GameObject* pad = _debugTaskPad.Get();
  if (!pad) return;
  PropManager::DestroyAllChildren(&pad->GetTransform());
  const struct {
    SoftTaskRows rows;
    PadItem* (*make)(platform::GameObject&);
    TaskPad::PadType type;
  } lists[] = {{SoftTaskList::GetAllMarathonTasks(), &MarathonItem::Make, TaskPad::PadType::Marathon},
               {SoftTaskList::GetAllMainTasks(), &TasksItem::Make, TaskPad::PadType::Tasks},
               {SoftTaskList::GetAllDailyTasks(), &DailyItem::Make, TaskPad::PadType::Daily}};
  for (const auto& list : lists) {
    for (size_t index = 0; index < list.rows.size(); ++index) {
      list.make(*pad)->Init(static_cast<int32_t>(index), list.rows[index], list.type);
    }
  }
}

// Swaps the two views. The grid is laid out and the scroll reset only when the developer's view is
// being shown, after it is made active; BuildDebugItems adds the items without arranging them.
void TaskPanel::OnTestButton() {
  _isDebugPanelVisible = !_isDebugPanelVisible;
  if (_scrollView) _scrollView->GetGameObject().SetActive(!_isDebugPanelVisible);
  if (!_debugScrollView) return;
  _debugScrollView->GetGameObject().SetActive(_isDebugPanelVisible);
  if (!_isDebugPanelVisible) return;
  if (_debugTaskPad) {
    if (auto* grid = _debugTaskPad->GetComponent<platform::UIGrid>()) grid->Reposition();
  }
  _debugScrollView->ResetPosition();
}

// Runs once per panel, from the first OnShow rather than at build time, because it needs the refs
// that BuildResource fills in and the task controller.
void TaskPanel::Create() {
  created = true;
  TaskPad::OnUpdatePad += Listener<>(this, &TaskPanel::CorrectPositionWindows);
  subscribed = true;
  // The keys are the tab objects' addresses, the same ones the click handlers captured.
  _tabsShades.clear();
  if (_shade_Marathon) _tabsShades[_shade_Marathon.Get()] = TaskState::Marathon;
  if (_shade_Tasks) _tabsShades[_shade_Tasks.Get()] = TaskState::Tasks;
  if (_shade_Daily) _tabsShades[_shade_Daily.Get()] = TaskState::Daily;
  CorrectPositionWindows();
  SoftTaskController& tasks = SoftTaskController::Instance();
  tasks.CheckMarathonTasksForReplace();
  // The result of the call below is not tested: Tasks is the fallback that stays in place unless
  // the call writes another tab.
  SoftTaskController::PanelTab tab = SoftTaskController::PanelTab::Tasks;
  tasks.TryGetPanelStateForReward(tab);
  _state = StateOf(tab);
}

void TaskPanel::OnShow() {
  if (!created) Create();
  // The server's count of rewards taken today, read once per run.
  SoftTaskController::Instance().RefreshCount();
  // With the day's rewards all taken, the panel shows only the completion notice in place of the
  // rows and leaves before any tab is chosen.
  if (SoftTaskController::Instance().TasksCompletedToday()) {
    if (_scrollView) _scrollView->GetGameObject().SetActive(false);
    if (_allTaskComplete) _allTaskComplete->SetActive(true);
    return;
  }
  if (GlobalVariables::debug) {
    BuildDebugItems();
    if (_buttonTest) _buttonTest->SetActive(true);
  }
  if (Params() && Params()->Parameters && !Params()->Parameters->empty()) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a foreign
    // parameter is ignored and _state stays as it was.
    if (const auto* state = std::any_cast<TaskState>(&Params()->Parameters->front())) {
      _state = *state;
      // The scroll itself is put off to the next Update; here only the title and the shades
      // change.
      selectAtEndOfFrame = true;
    }
  }
  ChangeState(_state);
}

void TaskPanel::OnDestroy() {
  // A panel that was never shown has not subscribed, hence the flag. A subscribed one must leave
  // the static event, which would otherwise keep a listener bound to a destroyed panel.
  if (subscribed) TaskPad::OnUpdatePad -= Listener<>(this, &TaskPanel::CorrectPositionWindows);
  subscribed = false;
}

// Called on creation and on each pad update, because a change in the number of tasks moves both
// the widgets and the borders. The daily widget takes its y and z from the tasks widget, so the
// two stay level.
void TaskPanel::CorrectPositionWindows() {
  const SoftTasks::Data& data = SoftTaskController::Instance().data;
  const Layout layout = LayoutFor(static_cast<int32_t>(data.marathonTasks.size()), static_cast<int32_t>(data.mainTasks.size()));
  if (_widgetTasks && _widgetDaily) {
    const glm::vec3 tasks = _widgetTasks->GetTransform().LocalPosition();
    _widgetTasks->GetTransform().SetLocalPosition({layout.tasksX, tasks.y, tasks.z});
    _widgetDaily->GetTransform().SetLocalPosition({layout.dailyX, tasks.y, tasks.z});
  }
  _offsets = layout.offsets;
}

// Collects distinct pad types, so a pad that reports twice counts once: Marathon, Marathon, Tasks
// gives a size of 2. When the count reaches PadTypeCount the list is emptied for the next round
// and the view scrolls to the current tab. The list is static and thus shared by all panels.
void TaskPanel::OnTaskPadFinished(TaskPad::PadType type) {
  if (std::find(padsFinishedCreation.begin(), padsFinishedCreation.end(), type) == padsFinishedCreation.end()) {
    padsFinishedCreation.push_back(type);
  }
  if (static_cast<int>(padsFinishedCreation.size()) < TaskPad::PadTypeCount) return;
  padsFinishedCreation.clear();
  SelectPad(_state);
}

void TaskPanel::OnTabClick(const platform::GameObject* tab) {
  auto it = _tabsShades.find(tab);
  if (it != _tabsShades.end()) SelectPad(it->second);
}

// Both ActivateLastDays calls must stay paired around the move; a return between them would leave
// the marathon pad with the false setting.
void TaskPanel::SelectPad(TaskState state) {
  if (state == TaskState::Marathon && _widgetMarathon) _widgetMarathon->ActivateLastDays(false);
  // The view opens at the start of the selected content (for the marathon, at the current day).
  if (platform::UIScrollView* view = _scrollView.Get()) {
    // The move below is relative, so without this reset the start would be added to wherever the
    // user had scrolled.
    view->ResetPosition();
    float start = 0.0f;
    if (state == TaskState::Tasks && _widgetTasks) start = _widgetTasks->GetTransform().LocalPosition().x;
    if (state == TaskState::Daily && _widgetDaily) start = _widgetDaily->GetTransform().LocalPosition().x;
    if (state == TaskState::Marathon) {
      // Days count from 1, so day 3 starts at (3 - 1) * 119 = 238 and the content moves by -238.
      start = static_cast<float>((SoftTaskController::Instance().data.MarathonDaySafe() - 1) * ItemWidgetWidth);
    }
    view->MoveRelative({-start, 0.0f});
  }
  if (state == TaskState::Marathon && _widgetMarathon) _widgetMarathon->ActivateLastDays(true);
  ChangeState(state);
}

// Changes only the state, the shades and the title, never the scroll position. FollowScroll relies
// on this: moving the view here would pull it away from the user in mid-scroll.
void TaskPanel::ChangeState(TaskState state) {
  _state = state;
  if (_shade_Marathon) _shade_Marathon->SetActive(state != TaskState::Marathon);
  if (_shade_Tasks) _shade_Tasks->SetActive(state != TaskState::Tasks);
  if (_shade_Daily) _shade_Daily->SetActive(state != TaskState::Daily);
  const char* key = state == TaskState::Marathon ? "1011" : state == TaskState::Tasks ? "1012" : "1013";
  if (namePanel) namePanel->SetText(platform::Localization::Get(key));
}

void TaskPanel::FollowScroll() {
  if (!_scrollView) return;
  const float x = _scrollView->ContentOffset().x;
  // An offset exactly on a border matches no branch and keeps the current tab. With borders -893
  // and -1310, an offset of -500 is Marathon, -913 is Tasks and -1400 is Daily.
  TaskState region = _state;
  if (x < static_cast<float>(_offsets[1])) region = TaskState::Daily;
  else if (x > static_cast<float>(_offsets[1]) && x < static_cast<float>(_offsets[0])) region = TaskState::Tasks;
  else if (x > static_cast<float>(_offsets[0])) region = TaskState::Marathon;
  if (region != _state) ChangeState(region);
}

void TaskPanel::Update() {
  // The pending selection must come before FollowScroll. In the other order, a panel opened for
  // Daily with its offset still at 0 would be switched to Marathon first, and SelectPad would then
  // scroll to the wrong tab.
  if (selectAtEndOfFrame) {
    selectAtEndOfFrame = false;
    SelectPad(_state);
  }
  FollowScroll();
}

// Both members are static and outlive any panel, so they would carry over from one test to the
// next.
void TaskPanel::ResetForTests() {
  padsFinishedCreation.clear();
  _isShownMarathonNewDay = false;
}
