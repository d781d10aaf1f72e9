#pragma once
// The full-screen loading overlay. Stand-in: it keeps whether it is shown and how.
#include <functional>
#include <utility>

#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"

class LoadingPanel {
 public:
  enum class TypeLoading { Transparent = 0, NonTransparent = 1, Reconnect = 2 };

  static void Show(TypeLoading type, std::function<void()> onCancel = nullptr) {
    ServiceCallLog::Record("LoadingPanel.Show", type);
    shown = true;
    shownType = type;
    cancelAction = std::move(onCancel);
  }
  static void Hide() {
    ServiceCallLog::Record("LoadingPanel.Hide");
    shown = false;
    cancelAction = nullptr;
  }
  static bool IsShown() { return shown; }
  static TypeLoading ShownType() { return shownType; }
  static void ResetForTests() {
    shown = false;
    shownType = TypeLoading::Transparent;
    cancelAction = nullptr;
  }
  static inline const bool registered = CoreReset::Register(&ResetForTests);

 private:
  static inline bool shown = false;
  static inline TypeLoading shownType = TypeLoading::Transparent;
  static inline std::function<void()> cancelAction;
};
