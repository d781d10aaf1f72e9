#pragma once
// Small object trees for the tests.
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace testsupport {

// A new object under `parent` that keeps its local placement (so it sits where the parent does).
inline platform::GameObject* ChildOf(platform::GameObject* parent, const char* name) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

}  // namespace testsupport
