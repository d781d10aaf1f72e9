/*
 * Slides one toast in and back out: ShowMessage sets the text and starts HideAfter, whose handle
 * in _disableProcess marks a toast still waiting, and the next ShowMessage cuts that wait short.
 */
#include "ui/GlobalMessage.h"

#include "platform/task/Task.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"

void GlobalMessage::Awake() {
  if (instance && instance.Get() != this) {
    platform::Object::Destroy(&GetGameObject());
    return;
  }
  instance = platform::Ref<GlobalMessage>(this);
  if (platform::TweenPosition* mover = _mover.Get()) mover->duration = DEFAULT_DURATION;
}

void GlobalMessage::ShowMessage(const std::string& text, float timeOnScreen) {
  if (platform::UILabel* label = _message.Get()) label->SetText(text);
  if (platform::GameObject* shown = _messageObject.Get()) shown->SetActive(true);
  platform::TweenPosition* mover = _mover.Get();
  // A hide left over from an earlier slide-out would otherwise switch off the new text.
  if (mover) mover->onFinished.clear();
  if (_disableProcess) {
    if (mover) {
      mover->Finish();
      mover->ResetToBeginning();
    }
    StopTask(_disableProcess);
  }
  // The wait includes the slide in: 2 seconds on screen make 2.3.
  _disableProcess = StartTask(HideAfter(timeOnScreen + DEFAULT_DURATION));
  if (mover) mover->PlayForward();
}

platform::Task GlobalMessage::HideAfter(float seconds) {
  co_await platform::WaitForSecondsRealtime(seconds);
  platform::Ref<platform::GameObject> shown = _messageObject;
  if (platform::TweenPosition* mover = _mover.Get()) {
    mover->PlayReverse();
    mover->onFinished.push_back([shown] {
      if (platform::GameObject* object = shown.Get()) object->SetActive(false);
    });
  } else if (platform::GameObject* object = shown.Get()) {
    object->SetActive(false);
  }
  // Empty again, so a message that comes during the slide-out skips the restart above and just
  // plays forward.
  _disableProcess = {};
}
