#pragma once
// The toast line: a short text that slides in, stays its time and slides out. One live
// instance at a time (later ones destroy themselves); other code reaches it through
// PropManager::SendGlobalMessage. Its wait runs in real time, so it ends while paused too.
// Main thread only.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class TweenPosition;
class UILabel;
}  // namespace platform

class GlobalMessage : public platform::Component {
 public:
  static constexpr float DEFAULT_DURATION = 0.3f;  // seconds of the slide

  platform::Ref<platform::GameObject> _messageObject;
  platform::Ref<platform::UILabel> _message;
  platform::Ref<platform::TweenPosition> _mover;

  // The live toast, or null.
  static GlobalMessage* Instance() { return instance.Get(); }
  // A new text replaces the one shown at once and stays its full time.
  void ShowMessage(const std::string& text, float timeOnScreen = 2.0f);

 protected:
  void Awake() override;

 private:
  platform::Task HideAfter(float seconds);

  static inline platform::Ref<GlobalMessage> instance;
  platform::TaskHandle _disableProcess;
};
