#pragma once
// An on-screen action button.

class ActionButton {
 public:
  enum class ActionType { None = -1, Fire = 0, Jump = 1, Reload = 2, Scope = 3 };
};
