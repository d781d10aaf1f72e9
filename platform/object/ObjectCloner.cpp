// Instantiate: copies an object tree. Components are copied with their copy constructors;
// a component type that cannot be copied is left out with a warning. The copy wakes (Awake,
// OnEnable) only once all of it exists and is placed. References a copied component holds
// still point where the original's did.

#include <cstdlib>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/object/ReadableTypeName.h"

namespace platform {
GameObject* World::CloneTree(const GameObject& original, Transform* parent) {
  GameObject* copy = CreateObject(original.Name());
  copy->SetTag(original.Tag());
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  if (parent) copy->transform_->SetParent(parent, false);
  const Transform& from = *original.transform_;
  Transform& to = *copy->transform_;
  to.localPosition_ = from.localPosition_;
  to.localRotation_ = from.localRotation_;
  to.localScale_ = from.localScale_;
  to.MarkMoved();
  for (size_t i = 1; i < original.components_.size(); ++i) {
    const Component& component = *original.components_[i];
    if (!component.cloner_) {
      Log::Warning("{} on \"{}\" cannot be copied; the clone goes without it", ReadableTypeName(typeid(component)), original.Name());
      continue;
    }
    component.cloner_(component, *copy);
  }
  for (const auto& child : from.children_) CloneTree(*child, &to);
  return copy;
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
  World::HoldActivation();
  GameObject* copy = World::CloneTree(original, nullptr);
  copy->SetName(original.Name() + "(Clone)");
  if (parent) copy->GetTransform().SetParent(parent, instantiateInWorldSpace);
  World::ReleaseActivation();
  return copy;
}

GameObject* Object::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  World::HoldActivation();
  GameObject* copy = World::CloneTree(original, nullptr);
  copy->SetName(original.Name() + "(Clone)");
  if (parent) copy->GetTransform().SetParent(parent, false);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  World::ReleaseActivation();
  return copy;
}

}  // namespace platform
