/*
 * Cycles through the objects with a task that lives from OnEnable to OnDisable; Show is the one
 * place that changes the active index and switches the objects.
 */
#include "ui/ObjectSwitcher.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/task/Waits.h"

void ObjectSwitcher::Start() {
  if (_objects.empty()) {
    const platform::Transform& me = GetTransform();
    for (int i = 0; i < me.ChildCount(); ++i) _objects.emplace_back(&me.GetChild(i)->GetGameObject());
  }
  Show(0);
}

void ObjectSwitcher::OnEnable() { switching_ = StartTask(Switching()); }

// A component switched off keeps its tasks; one switched on again must not run two.
void ObjectSwitcher::OnDisable() { StopTask(switching_); }

void ObjectSwitcher::Show(int index) {
  if (_objects.empty()) return;
  // Wraps past the end: with 3 objects, index 3 becomes 0. The empty-list return above also
  // prevents a division by zero here.
  _activeIndex = index % static_cast<int>(_objects.size());
  for (size_t i = 0; i < _objects.size(); ++i)
    if (platform::GameObject* object = _objects[i].Get()) object->SetActive(static_cast<int>(i) == _activeIndex);
}

platform::Task ObjectSwitcher::Switching() {
  while (GetGameObject().ActiveInHierarchy()) {
    // The initial index of -1 makes the first step land on object 0.
    Show(_activeIndex + 1);
    if (_ignoreTimeStamp)
      co_await platform::WaitForSecondsRealtime(_switchTime);
    else
      co_await platform::WaitForSeconds(_switchTime);
  }
}
