#pragma once
// The visible UI as text, one line per active UI component, depth first in the order a
// player sees: "<indent><Kind> <path>[ <value>]", indented two spaces per level below the
// root; path is the object path from the root ("Root/Panel/ButtonOk"). Inactive objects
// and their subtrees, and disabled components, are left out; the children of a grid or
// table follow its layout order.
#include <string>
#include <string_view>

namespace platform {

class GameObject;

class UIDump {
 public:
  static std::string Write(const GameObject& root);
  // The text in double quotes, with quotes, backslashes and line breaks escaped.
  static std::string Quote(std::string_view text);
};

}  // namespace platform
