#pragma once
// Components of one type that the world keeps listed as they are added and destroyed, so
// that what is looked up every frame (the main camera, the UI roots, the realtime receivers,
// a match's panels) costs its few members rather than a walk over every object of the scene.
// The answers are exactly Object::FindObjectsOfType's and FindObjectOfType's, in the same
// (hierarchy) order; whether an object is active is read at the lookup. A type is listed from
// its first lookup on (that one walks the scene once). FindObjectsOfType stays for rare
// lookups. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"

namespace platform {

class ComponentIndex {
 public:
  // The component as the listed type (its address as that type), or null for another type.
  using Cast = void* (*)(Component& component);
  struct Member {
    Component* component;
    void* listed;  // the same object as the listed type
  };

  // Registers with the world and lists what exists already.
  explicit ComponentIndex(Cast cast);
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  // False once the world has no room for another listed type: lookups then walk the scene.
  bool Usable() const { return bit_ >= 0; }
  // Every member, on active and inactive objects alike, in no particular order.
  const std::vector<Member>& Members() const { return members_; }
  // The members in hierarchy order: loaded scenes in load order, then the kept scene; in a
  // scene depth first, an object's components before its children's.
  const std::vector<Member>& Ordered();

 private:
  friend struct ListedTypes;
  void Add(Component& component, void* listed);
  void Remove(const Component& component);

  Cast cast_;
  int bit_ = -1;
  std::vector<Member> members_;
  std::vector<Member> ordered_;
  uint64_t orderedAt_ = 0;  // the world's hierarchy generation the order was taken at
  bool orderStale_ = true;
};

template <typename T>
class Listed {
 public:
  // As Object::FindObjectsOfType<T>(includeInactive).
  static std::vector<T*> Find(bool includeInactive = false) {
    ComponentIndex& index = Index();
    if (!index.Usable()) return Object::FindObjectsOfType<T>(includeInactive);
    std::vector<T*> found;
    for (const ComponentIndex::Member& member : index.Ordered()) {
      if (includeInactive || member.component->GetGameObject().ActiveInHierarchy())
        found.push_back(static_cast<T*>(member.listed));
    }
    return found;
  }

  // Calls visit(T*) on each of Find's answers without a copy; visit adds and destroys no
  // components.
  template <typename Visit>
  static void ForEach(bool includeInactive, Visit&& visit) {
    ComponentIndex& index = Index();
    if (!index.Usable()) {
      for (T* found : Object::FindObjectsOfType<T>(includeInactive)) visit(found);
      return;
    }
    for (const ComponentIndex::Member& member : index.Ordered()) {
      if (includeInactive || member.component->GetGameObject().ActiveInHierarchy())
        visit(static_cast<T*>(member.listed));
    }
  }

  // As Object::FindObjectOfType<T>(includeInactive).
  static T* First(bool includeInactive = false) {
    ComponentIndex& index = Index();
    if (!index.Usable()) return Object::FindObjectOfType<T>(includeInactive);
    for (const ComponentIndex::Member& member : index.Ordered()) {
      if (includeInactive || member.component->GetGameObject().ActiveInHierarchy())
        return static_cast<T*>(member.listed);
    }
    return nullptr;
  }

 private:
  static void* CastTo(Component& component) { return dynamic_cast<T*>(&component); }
  static ComponentIndex& Index() {
    // Never destroyed: components that die during static destruction still find it.
    static auto* index = new ComponentIndex(&CastTo);
    return *index;
  }
};

}  // namespace platform
