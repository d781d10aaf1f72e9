/*
 * Shows the current marathon task, the main tasks and the daily tasks as a plain vertical list.
 * OnShow and each pad update only mark the list as dirty; Update then discards all rows and builds
 * them anew from the controller's data. The buttons hand their clicks to SoftTaskController, and
 * the list changes when the controller's side raises the pad update event. The subscription lasts
 * from show to hide.
 */
#include "ui/TaskPanelMenu.h"

#include <functional>

#include "platform/object/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "tasks/SoftTaskController.h"
#include "tasks/SoftTaskKinds.h"
#include "tasks/TaskPad.h"
#include "ui/MenuPanelFactory.h"

namespace {

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

// Row names say which list and which id: "Main_5", "Daily_42", "Marathon_1".
void AddRow(platform::GameObject* rows, const std::string& name, const SoftTask& task, bool canTake,
            std::function<void()> take) {
  platform::GameObject* row = Child(rows, name);
  MenuPanelFactory::AddLabel(row, "Title", task.GetLocalizedTitle());
  MenuPanelFactory::AddLabel(row, "Progress", std::to_string(task.progressCurrent) + "/" + std::to_string(task.progressWin));
  MenuPanelFactory::AddLabel(row, "Reward", std::to_string(task.rewardCount) + " " + std::to_string(static_cast<int>(task.prizeType)));
  // Three conditions must hold together: the task is ready, it is activated, and the caller allows
  // taking. Otherwise the row shows its labels only.
  if (task.IsReady() && task.activated && canTake) MenuPanelFactory::AddButton(row, "ButtonTake", "Take", std::move(take));
  // The cast gives null for every other kind of task, so the go button appears only on a web task
  // that is still unfinished.
  if (const auto* web = dynamic_cast<const GoToWeb*>(&task); web && !task.IsReady()) {
    // The address is copied into the handler, because the task reference is only good for this
    // call while the button lives on.
    const std::string url = web->url;
    MenuPanelFactory::AddButton(row, "ButtonGo", "Go", [url] {
      SoftTaskController::ProgressTask(SoftTask::Type::GoToWeb, 1, {url});
    });
  }
}

}  // namespace

// Precondition: root already carries a TaskPanelMenu component, which receives the ref to the rows
// object.
void TaskPanelMenu::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<TaskPanelMenu>();
  MenuPanelFactory::AddLabel(&root, "Title", "Tasks");
  platform::GameObject* rows = Child(&root, RowsName);
  auto* grid = rows->AddComponent<platform::UIGrid>();
  grid->arrangement = platform::UIGrid::Arrangement::Vertical;
  grid->cellHeight = 60.0f;
  grid->cellWidth = 900.0f;
  panel->_rows = platform::Ref<platform::GameObject>(rows);
  platform::Ref<TaskPanelMenu> self(panel);
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

void TaskPanelMenu::OnShow() {
  // The flag keeps a second show without a hide between from subscribing twice.
  if (!subscribed) {
    TaskPad::OnUpdatePad += Listener<>(this, &TaskPanelMenu::OnUpdatePad);
    subscribed = true;
  }
  // The list is topped up and the marathon's prizes refreshed whenever it is shown.
  SoftTaskController::Instance().RefreshCount();
  SoftTaskController::Instance().AddMainTask();
  SoftTaskController::Instance().CheckMarathonTasksForReplace();
  // Comes after the controller calls above so that the rows reflect their results. Calling Update
  // directly fills the list at once instead of a frame later.
  Rebuild();
  Update();
}

// A hidden list misses updates, which does no harm because OnShow always marks it dirty.
void TaskPanelMenu::OnHide() {
  if (subscribed) TaskPad::OnUpdatePad -= Listener<>(this, &TaskPanelMenu::OnUpdatePad);
  subscribed = false;
}

// Covers a menu destroyed while shown; after an ordinary hide the flag makes this do nothing.
void TaskPanelMenu::OnDestroy() { OnHide(); }

// Several changes before the next Update cost one rebuild, not one each.
void TaskPanelMenu::Rebuild() { dirty = true; }

void TaskPanelMenu::Update() {
  if (!dirty) return;
  // Cleared before the work, so a change reported during the rebuild marks the list again for the
  // next frame instead of being lost.
  dirty = false;
  if (!_rows) return;
  // Rebuilt here, not inside a button's click, so that no row goes while it is being pressed.
  platform::Transform& rows = _rows->GetTransform();
  while (rows.ChildCount() > 0) platform::Object::DestroyImmediate(&rows.GetChild(rows.ChildCount() - 1)->GetGameObject());
  SoftTaskController& tasks = SoftTaskController::Instance();
  const bool canTake = !tasks.TasksCompletedToday();
  const SoftTasks::Data& data = tasks.data;
  const int32_t day = data.MarathonDaySafe();
  // Days count from 1 while the list counts from 0: day 3 reads index 2. A day outside the list,
  // or an empty list, gives no marathon row.
  if (day >= 1 && day <= static_cast<int32_t>(data.marathonTasks.size())) {
    const SoftTask& today = *data.marathonTasks[static_cast<size_t>(day - 1)];
    // The day's prize is there to take while it is untaken.
    SoftTask shown = today;
    // Only the copy is filled up, so a stored 0/1 reads 1/1 in the row while the task's own
    // progress stays. The copy is a plain SoftTask, so AddRow's cast to GoToWeb fails and this row
    // has no go button.
    shown.progressCurrent = shown.progressWin;
    AddRow(_rows.Get(), "Marathon_" + std::to_string(day), shown, canTake && today.activated,
           [] { SoftTaskController::Instance().GetMarathonTaskReward(); });
  }
  for (const SoftTaskPtr& task : data.mainTasks) {
    // The handler keeps the id, not the task, since the list may have changed by the time of the
    // click.
    const int32_t id = task->id;
    AddRow(_rows.Get(), "Main_" + std::to_string(id), *task, canTake, [id] { SoftTaskController::Instance().GetMainTaskReward(id); });
  }
  for (const SoftTaskPtr& task : data.dailyTasks) {
    const int32_t id = task->id;
    AddRow(_rows.Get(), "Daily_" + std::to_string(id), *task, canTake, [id] { SoftTaskController::Instance().GetDailyTaskReward(id); });
  }
  if (auto* grid = _rows->GetComponent<platform::UIGrid>()) grid->Reposition();
}
