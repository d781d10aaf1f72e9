#pragma once
// A forward play of a widget's alpha from 0 to 1 over a duration, shaped by a curve (linear
// when none); the scene's fades of the HUD. Stepped each frame while it plays.
#include <functional>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIWidget.h"

class HudTween : public platform::Component {
 public:
  platform::Ref<platform::UIWidget> target;
  float duration = 0.3f;
  std::function<float(float)> curve;  // normalised time -> alpha

  bool IsRunning() const { return running_; }
  // Back to the start, not playing.
  void ResetToBeginning();
  void PlayForward();
  // From fully shown back to nothing, over the same duration.
  void PlayReverse();

 protected:
  void Update() override;

 private:
  void Apply(float t);
  bool running_ = false;
  bool forward_ = true;
  float elapsed_ = 0.0f;
};
