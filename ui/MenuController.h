#pragma once
// The menu stack of the scene. Stand-in: no panel is ever open.
#include "core/Singleton.h"

class MenuController : public Singleton<MenuController> {
 public:
  int OpenedMenuCount() const { return 0; }
};
