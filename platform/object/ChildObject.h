#pragma once
// A new object under a parent, at the parent's origin: how panels and templates lay out
// their parts.
#include <string>
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace platform {

inline GameObject* CreateChild(GameObject& parent, std::string_view name) {
  GameObject* child = GameObject::Create(std::string(name));
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return child;
}

}  // namespace platform
