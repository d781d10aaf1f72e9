#pragma once
// Runs its action once, a fixed or random time after it starts (game time). Both fields come
// from the scene data: afterTime is (delay, 0) for a fixed delay, or (low, high) for a delay
// drawn uniformly between the two. A scene component.
#include <functional>

#include <glm/vec2.hpp>

#include "platform/object/GameObject.h"
#include "platform/task/Task.h"

class DoAfterTime : public platform::Component {
 public:
  std::function<void()> doAction;
  glm::vec2 afterTime{0.0f, 0.0f};

  // The delay this component waits: the first value, or a draw between the two.
  float DrawDelay() const;

 protected:
  void Start() override;

 private:
  platform::Task Run();
};
