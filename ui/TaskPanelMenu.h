#pragma once
// The task list, opened from the garage: one row per listed task (the marathon's current day,
// the main tasks, the day's tasks), each with its title and progress, a take button once its
// reward is ready (while the day's limit of taken rewards allows) and, for a web task, a go
// button. Least form of the task panel: no tabs, no replacement after an ad, no balloon.
// Rebuilds on every change of task state.
#include <string>

#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class GameObject;
}

class TaskPanelMenu : public MenuBase {
 public:
  static constexpr const char* RowsName = "Rows";

  static void BuildResource(platform::GameObject& root);
  MenuType Type() const override { return MenuType::TaskPanel; }

  void Rebuild();

  platform::Ref<platform::GameObject> _rows;

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnUpdatePad() { Rebuild(); }
  bool subscribed = false;
  bool dirty = false;
};
