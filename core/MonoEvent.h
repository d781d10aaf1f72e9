#pragma once
// Runs configured actions at the points of its life: creation, before the first frame,
// enable, disable and destruction. An empty list does nothing.
#include <functional>
#include <vector>

#include "platform/object/Component.h"

class MonoEvent : public platform::Component {
 public:
  using Actions = std::vector<std::function<void()>>;

  Actions onAwake;
  Actions onStart;
  Actions onEnable;
  Actions onDisable;
  Actions onDestroy;

 protected:
  void Awake() override { Run(onAwake); }
  void Start() override { Run(onStart); }
  void OnEnable() override { Run(onEnable); }
  void OnDisable() override { Run(onDisable); }
  void OnDestroy() override { Run(onDestroy); }

 private:
  static void Run(const Actions& actions) {
    for (const auto& action : actions) {
      if (action) action();
    }
  }
};
