#pragma once
// A segmented progress light: a colour set (1, 2 or 3), the share of segments lit, and a
// running cycle that replaces the lit share until a loading state is set again.
#include "platform/object/Component.h"

class UIRunningLight : public platform::Component {
 public:
  int ColorSet() const { return colorSet_; }
  float LoadingState() const { return loading_; }
  bool IsRunning() const { return running_; }

  void SelectColorSet(int set) {
    if (set >= 1 && set <= 3) colorSet_ = set;
  }
  void StartRunningAnimation() { running_ = true; }
  void SetLoadingState(float fraction) {
    loading_ = fraction < 0.0f ? 0.0f : fraction > 1.0f ? 1.0f : fraction;
    running_ = false;
  }

 private:
  int colorSet_ = 1;
  float loading_ = 0.0f;
  bool running_ = false;
};
