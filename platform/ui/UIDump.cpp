#include "platform/ui/UIDump.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UILayout.h"

namespace platform {
namespace {

// What a component's type is to the screen, found once per type: a dynamic cast of every
// component of every visible object, every frame a player reads the screen, costs more than
// the rest of the walk.
struct ScreenRole {
  bool widget = false;
  bool layout = false;
};

ScreenRole RoleOf(const Component& component) {
  // Main thread only, as the UI. A screen holds a few dozen component types: a small table
  // indexed by the type's address answers nearly every look-up without the map's search.
  struct Slot {
    const std::type_info* type = nullptr;
    ScreenRole role;
  };
  static std::array<Slot, 128> recent;
  static std::unordered_map<const std::type_info*, ScreenRole> roles;
  const std::type_info* type = &typeid(component);
  Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 3) % recent.size()];
  if (slot.type == type) return slot.role;
  auto found = roles.find(type);
  if (found == roles.end()) {
    found = roles.emplace(type, ScreenRole{dynamic_cast<const UIBehaviour*>(&component) != nullptr,
                                           dynamic_cast<const UILayout*>(&component) != nullptr}).first;
  }
  slot = Slot{type, found->second};
  return found->second;
}

// A grid or table lists its children in its layout order, then any it does not lay out.
std::vector<Transform*> ChildrenInLayoutOrder(const Transform& transform, const UILayout& layout) {
  std::vector<Transform*> ordered = layout.GetChildList();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Transform* child = transform.GetChild(i);
    if (std::find(ordered.begin(), ordered.end(), child) == ordered.end()) ordered.push_back(child);
  }
  return ordered;
}

// `path` is the object's own path; it is extended in place for the children and given back
// as it came. The screen (`wholeTree` false) is what is active, in layout order; the whole
// tree is every widget in sibling order.
template <bool wholeTree>
void VisitObject(const GameObject& object, std::string& path, int level, const UIDump::Visitor& visit) {
  if (!wholeTree && !object.ActiveInHierarchy()) return;
  const UILayout* layout = nullptr;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component* component = object.ComponentAt(i);
    if (!component) continue;
    const ScreenRole role = RoleOf(*component);
    if (!role.widget) continue;
    const auto* ui = static_cast<const UIBehaviour*>(component);
    if (!layout && role.layout) layout = static_cast<const UILayout*>(ui);
    if (wholeTree || ui->IsActive()) visit(*ui, path, level);
  }
  const size_t length = path.size();
  auto visitChild = [&](const Transform* child) {
    const GameObject& childObject = child->GetGameObject();
    path.append("/").append(childObject.Name());
    VisitObject<wholeTree>(childObject, path, level + 1, visit);
    path.resize(length);
  };
  const Transform& transform = object.GetTransform();
  if (!wholeTree && layout && layout->IsActive()) {
    for (const Transform* child : ChildrenInLayoutOrder(transform, *layout)) visitChild(child);
  } else {
    for (int i = 0; i < transform.ChildCount(); ++i) visitChild(transform.GetChild(i));
  }
}

}  // namespace

void UIDump::Visit(const GameObject& root, const Visitor& visit) {
  std::string path = root.Name();
  VisitObject<false>(root, path, 0, visit);
}

void UIDump::VisitTree(const GameObject& root, const Visitor& visit) {
  std::string path = root.Name();
  VisitObject<true>(root, path, 0, visit);
}

std::string UIDump::Write(const GameObject& root) {
  std::string out;
  Visit(root, [&out](const UIBehaviour& widget, const std::string& path, int level) {
    const std::string value = widget.DumpValue();
    out += fmt::format("{:{}}{} {}{}{}\n", "", static_cast<size_t>(level) * 2, widget.Kind(), path, value.empty() ? "" : " ", value);
  });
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
