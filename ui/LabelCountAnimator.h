#pragma once
// Counts a number label up one by one over `time` seconds of game time, growing it toward
// `maxSize` and turning it yellow on the last but one number; half a second after the end
// it is white and unscaled again. Main thread only.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class UILabel;
}

class LabelCountAnimator : public platform::Component {
 public:
  static constexpr float SettleSeconds = 0.5f;

  float time = 0.7f;
  float maxSize = 1.3f;
  platform::Ref<platform::UILabel> _labelCounter;  // the label on this object when not set
  int _from = 0;
  int _to = 0;

  // Shows from + 1 up to `to`; a count running already is replaced.
  void StartAnimation(int from, int to);
  // From the number shown now to that number + add; false (logged) when the label's text is
  // not a number.
  bool StartAnimation(int add);

 protected:
  void Awake() override;

 private:
  platform::Task Count();
  platform::TaskHandle counting_;
};
