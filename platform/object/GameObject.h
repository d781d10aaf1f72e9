#pragma once
// The object layer: game objects, their transforms and components, weak handles, layers and
// scenes as the world keeps them. Owns every live object: scenes own root objects, objects
// own their children and components. Game code creates objects (GameObject::Create,
// Instantiate), adds components and holds Refs; the frame loop (Engine) drives the world's
// calls each frame (World.h). Promises: the engine's call order (see Component.h), deferred
// destroys at the end of the frame, Refs that read empty once their target is destroyed,
// and exceptions from game calls logged and contained. Main thread only.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/object/Quaternions.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"

namespace platform {

class GameObject final : public Object {
  struct Key {};  // only the world makes objects

 public:
  GameObject(Key, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  // A new root object of the active scene (of the scene being built, during a load).
  static GameObject* Create(std::string name = "New Game Object");
  // An active object by name, or by path "Root/Child" from a root ("/Root/Child": the path
  // only); a text with '/' that is no path is taken as a name. Null when none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  Transform& GetTransform() const { return *transform_; }
  Scene GetScene() const { return Scene(sceneHandle_); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  void SetName(std::string name) override;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // 0..31; anything else is refused with a warning.
  void SetLayer(int layer);

  // Awake (and OnEnable) run before this returns when the object is active. The result is
  // null if the new component destroyed itself there.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object, then its parents; inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // This object, then its descendants depth first; inactive objects are skipped unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t index) const { return index < components_.size() ? components_[index].get() : nullptr; }

  // Named messages to this object's components (SendMessage), also to its parents
  // (SendMessageUpwards) or its descendants (BroadcastMessage). No receiver is needed;
  // inactive objects receive nothing.
  void SendMessage(std::string_view name, const std::any& argument = {}) const;
  void SendMessageUpwards(std::string_view name, const std::any& argument = {}) const;
  void BroadcastMessage(std::string_view name, const std::any& argument = {}) const;

 private:
  friend class World;
  friend class Transform;
  friend uint64_t TreeGeneration(const GameObject& object);

  Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
  template <typename T, typename Visit>
  bool VisitDown(bool includeInactive, Visit& visit) const;
  template <typename T>
  static Component* CloneAs(const Component& original, GameObject& target);

  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;  // kept inactive until the build it belongs to is complete
  bool destroying_ = false;
  uint64_t treeGeneration_ = 0;  // on a scene root: its tree's (TreeGeneration)
};

// ---- templates ----

template <typename T>
Component* GameObject::CloneAs(const Component& original, GameObject& target) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return target.AddComponent<T>(static_cast<const T&>(original));
  } else {
    (void)original;
    (void)target;
    return nullptr;
  }
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every object has its one Transform already");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Ref<T> alive(raw);
  Component::Cloner cloner = std::is_copy_constructible_v<T> ? &CloneAs<T> : nullptr;
  Attach(std::move(component), cloner);
  return alive.Get();
}

template <typename T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    const GameObject& object = t->GetGameObject();
    if (!includeInactive && !object.ActiveInHierarchy()) continue;
    if (T* match = object.GetComponent<T>()) return match;
  }
  return nullptr;
}

// Depth first, this object first; `visit` returns true to stop.
template <typename T, typename Visit>
bool GameObject::VisitDown(bool includeInactive, Visit& visit) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get()); match && visit(match)) return true;
  }
  for (const auto& child : transform_->children_) {
    if (child->VisitDown<T>(includeInactive, visit)) return true;
  }
  return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  auto first = [&found](T* match) {
    found = match;
    return true;
  };
  VisitDown<T>(includeInactive, first);
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  auto all = [&found](T* match) {
    found.push_back(match);
    return false;
  };
  VisitDown<T>(includeInactive, all);
  return found;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace platform

#include "platform/object/World.h"

namespace platform {

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : World::AllRoots()) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* root : World::AllRoots()) {
    std::vector<T*> part = root->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), part.begin(), part.end());
  }
  return found;
}

}  // namespace platform
