#include "platform/ui/UIDump.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UILayout.h"

namespace platform {
namespace {

std::vector<Transform*> ChildrenInViewOrder(const GameObject& object) {
  const Transform& transform = object.GetTransform();
  std::vector<Transform*> children;
  for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(transform.GetChild(i));
  const UILayout* layout = object.GetComponent<UILayout>();
  if (!layout || !layout->IsActive()) return children;
  std::vector<Transform*> ordered = layout->GetChildList();
  for (Transform* child : children)
    if (std::find(ordered.begin(), ordered.end(), child) == ordered.end()) ordered.push_back(child);
  return ordered;
}

void WriteObject(const GameObject& object, const std::string& path, int level, std::string& out) {
  if (!object.ActiveInHierarchy()) return;
  const std::string indent(static_cast<size_t>(level) * 2, ' ');
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const auto* ui = dynamic_cast<const UIBehaviour*>(object.ComponentAt(i));
    if (!ui || !ui->IsActive()) continue;
    const std::string value = ui->DumpValue();
    out += fmt::format("{}{} {}{}{}\n", indent, ui->Kind(), path, value.empty() ? "" : " ", value);
  }
  for (Transform* child : ChildrenInViewOrder(object)) {
    const GameObject& childObject = child->GetGameObject();
    WriteObject(childObject, path + "/" + childObject.Name(), level + 1, out);
  }
}

}  // namespace

std::string UIDump::Write(const GameObject& root) {
  std::string out;
  WriteObject(root, root.Name(), 0, out);
  return out;
}

std::string UIDump::Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace platform
