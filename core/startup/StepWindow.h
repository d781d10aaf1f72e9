#pragma once
// Showing and hiding the start screen's windows from the steps: a window that is not set in
// the scene (or is gone) is left alone.
#include "platform/object/GameObject.h"

namespace StepWindow {

inline void Show(const platform::Ref<platform::GameObject>& window, bool shown) {
  if (window) window->SetActive(shown);
}

}  // namespace StepWindow
