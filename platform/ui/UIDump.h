#pragma once
// The visible UI as text, one line per active UI component, depth first in the order a
// player sees: "<indent><Kind> <path>[ <value>]", indented two spaces per level below the
// root; path is the object path from the root ("Root/Panel/ButtonOk"). Inactive objects
// and their subtrees, and disabled components, are left out; the children of a grid or
// table follow its layout order.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;
class UIBehaviour;

class UIDump {
 public:
  // Each line's widget, its object path and its level, in the dump's order, without the text:
  // what reads the screen every frame takes only the values it looks at.
  using Visitor = std::function<void(const UIBehaviour& widget, const std::string& path, int level)>;
  static void Visit(const GameObject& root, const Visitor& visit);
  // Every widget of the tree with the path and level Visit gives it, inactive objects and
  // disabled widgets too, in sibling order: what may show without a change of the tree.
  static void VisitTree(const GameObject& root, const Visitor& visit);

  static std::string Write(const GameObject& root);
  // The text in double quotes, with quotes, backslashes and line breaks escaped.
  static std::string Quote(std::string_view text);
};

}  // namespace platform
