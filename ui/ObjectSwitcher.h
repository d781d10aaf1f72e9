#pragma once
// Shows one object of a list at a time, each in turn for _switchTime seconds (real seconds
// when _ignoreTimeStamp), after the last the first again; the list is the object's direct
// children when none is set. Runs while its object is active.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class GameObject;
}

class ObjectSwitcher : public platform::Component {
 public:
  float _switchTime = 1.0f;
  bool _ignoreTimeStamp = false;
  std::vector<platform::Ref<platform::GameObject>> _objects;
  int _activeIndex = -1;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int index);
  platform::Task Switching();
  platform::TaskHandle switching_;
};
