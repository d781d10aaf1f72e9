#pragma once
// The base of every UI component: something the visible-tree dump lists, one line each.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"

namespace platform {

// A toolkit callback list (a button's onClick, a toggle's onChange...), run in order.
using UICallbacks = std::vector<std::function<void()>>;

// Runs a copy of the list, so a callback may add or remove callbacks.
inline void RunCallbacks(const UICallbacks& callbacks) {
  const UICallbacks copy = callbacks;
  for (const auto& callback : copy)
    if (callback) callback();
}

class UIBehaviour : public Component {
 public:
  // Shown to a player: the object is active in the hierarchy and the component enabled.
  bool IsActive() const { return IsActiveAndEnabled(); }

  virtual const char* Kind() const = 0;
  // The value a player reads off it ("" for none), as the dump prints it.
  virtual std::string DumpValue() const { return {}; }
};

}  // namespace platform
