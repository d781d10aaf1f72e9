#pragma once
// Blocks the clicks of one widget for a while and shows the time left as a draining radial
// fill (the chat's send button). While locked the widget's buttons swallow every click.
// A Lock during a lock starts a second drain: the fill empties twice as fast and the first
// drain to find it empty unlocks.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

namespace UI {

class UiLocker : public platform::Component {
 public:
  static constexpr float TWEEN_FROM = 0.0f;
  static constexpr float STEP_DELAY = 0.1f;
  static constexpr float INITIAL_FILL = 1.0f;

  void Lock(float delay);
  void Unlock();
  bool IsLocked() const { return locked_; }
  float Fill() const { return fill_; }

 protected:
  void Awake() override;

 private:
  platform::Task Drain(float step);
  void SetCatchesClicks(bool catches);
  void SetFill(float fill);  // kept here and drawn by the sprite, which may be absent

  platform::Ref<platform::UISprite> _sprite;
  platform::WaitForSeconds _wait{STEP_DELAY};
  bool locked_ = false;
  float fill_ = 0.0f;
};

}  // namespace UI
