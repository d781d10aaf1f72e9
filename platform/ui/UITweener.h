#pragma once
// A tween: a factor from 0 to 1 over `duration` seconds of real time, played forward or
// backward, applied by the kind (position, rotation) to its own object each frame. When a
// play reaches its end the finished callbacks run once. Main thread only.
#include <functional>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

class UITweener : public Component {
 public:
  float duration = 1.0f;
  std::vector<std::function<void()>> onFinished;

  float Factor() const { return factor_; }
  bool IsPlaying() const { return playing_; }
  bool IsForward() const { return forward_; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction (0 forward, 1 backward), applied at once.
  void ResetToBeginning();
  // To the end of the current direction at once, stopped; the finished callbacks run.
  void Finish();

 protected:
  void Update() override;
  virtual void OnUpdate(float factor) = 0;

 private:
  void Play(bool forward);
  void Sample(float factor);
  void Finished();

  float factor_ = 0.0f;
  bool forward_ = true;
  bool playing_ = false;
};

}  // namespace platform
