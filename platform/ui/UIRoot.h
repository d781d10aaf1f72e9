#pragma once
// Marks the root object of a UI tree: the widgets are components on it and its descendants.
#include <string>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIRoot : public UIBehaviour {
 public:
  // The visible tree below this root as text (see UIDump).
  std::string Dump() const;

  const char* Kind() const override { return "UIRoot"; }
};

}  // namespace platform
