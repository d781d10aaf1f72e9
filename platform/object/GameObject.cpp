/*
 * Finds and messages objects in the tree that World keeps. Lookups by name or tag share one
 * depth-first walk over active objects, and BroadcastMessage uses the same walk to gather its
 * receivers. Changes of name, activity and components are stored here first and then reported to
 * World. Message sends first take a list of Refs, so handlers may add or destroy things while the
 * send is under way.
 */
#include "platform/object/GameObject.h"

#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/object/WorldState.h"

namespace platform {
namespace {

// Depth first over active objects; `visit` returns true to stop.
template <typename Visit>
GameObject* FindActive(GameObject& object, Visit& visit) {
  // An inactive object ends the walk of its whole branch, as nothing below it can be active.
  if (!object.ActiveInHierarchy()) return nullptr;
  if (visit(object)) return &object;
  Transform& transform = object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (GameObject* found = FindActive(transform.GetChild(i)->GetGameObject(), visit)) return found;
  }
  return nullptr;
}

template <typename Visit>
GameObject* FindActiveAnywhere(Visit visit) {
  for (GameObject* root : World::AllRoots()) {
    if (GameObject* found = FindActive(*root, visit)) return found;
  }
  return nullptr;
}

}  // namespace

// The transform has to go in first: the destructor and the rest of the class count on it being
// components_[0].
GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {
  auto transform = std::make_unique<Transform>(*this);
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

// Pops the last added component first and stops at one, leaving the transform at index 0 for
// component destructors that still reach it through this object.
GameObject::~GameObject() {
  // Children first, while this object's components still exist for their destructors.
  transform_->children_.clear();
  while (components_.size() > 1) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) { return World::CreateObject(std::move(name)); }

void GameObject::SetName(std::string name) {
  if (name == Name()) return;
  Object::SetName(std::move(name));
  World::TreeChanged(*this);
}

uint64_t TreeGeneration(const GameObject& object) {
  return object.GetTransform().Root().GetGameObject().treeGeneration_;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  auto named = [nameOrPath](GameObject& o) { return o.Name() == nameOrPath; };
  const size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) return FindActiveAnywhere(named);
  std::string_view path = nameOrPath;
  if (path.front() == '/') path.remove_prefix(1);
  const size_t cut = path.find('/');
  const std::string_view rootName = path.substr(0, cut);
  // For "Root/Child/Gun" rootName is "Root" and rest is "Child/Gun"; "/Root" leaves rest empty and
  // means the root itself.
  const std::string_view rest = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
  for (GameObject* root : World::AllRoots()) {
    if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
    Transform* found = rest.empty() ? &root->GetTransform() : root->GetTransform().Find(rest);
    // A missing or inactive target does not end the search, since another root may have the same
    // name.
    if (found && found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
  }
  // Objects may carry a '/' in their own name ("Weapons/" + a gun key): with no such path,
  // the text is that name. A leading '/' always means a path from a root.
  return nameOrPath.front() == '/' ? nullptr : FindActiveAnywhere(named);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindActiveAnywhere([tag](GameObject& o) { return o.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  FindActiveAnywhere([&found, tag](GameObject& o) {
    if (o.CompareTag(tag)) found.push_back(&o);
    return false;
  });
  return found;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::RefreshActivation(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::kLayerCount) {
    Log::Warning("Layer {} of \"{}\" is outside 0..31; kept {}", layer, Name(), layer_);
    return;
  }
  if (layer != layer_) ++TheWorld().layerOrSceneGeneration;
  layer_ = layer;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
  Component* raw = component.get();
  // Owner and cloner must be set before ComponentAttached, as Awake may run there and reach the
  // object through gameObject_. AddComponent answers from its own Ref, not from raw, because the
  // component may be gone by then.
  raw->gameObject_ = this;
  raw->cloner_ = cloner;
  components_.push_back(std::move(component));
  if (destroying_) raw->destroying_ = true;  // joins an object on its way out: no calls
  World::ComponentAttached(*raw);
  return raw;
}

void GameObject::SendMessage(std::string_view name, const std::any& argument) const {
  if (!activeInHierarchy_) return;
  // A handler may add components, which could invalidate iterators into components_, or destroy
  // some, whose Refs then read empty. Components added meanwhile miss this message.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : components_) receivers.emplace_back(component.get());
  for (auto& receiver : receivers) {
    if (receiver) receiver->ReceiveMessage(name, argument);
  }
}

// The chain starts with this object and is fixed before any handler runs, so reparenting midway
// changes nothing. SendMessage skips inactive objects, yet active parents above them still get the
// message.
void GameObject::SendMessageUpwards(std::string_view name, const std::any& argument) const {
  std::vector<Ref<GameObject>> chain;
  for (const Transform* t = transform_; t; t = t->Parent()) chain.emplace_back(&t->GetGameObject());
  for (auto& object : chain) {
    if (object) object->SendMessage(name, argument);
  }
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& argument) const {
  if (!activeInHierarchy_) return;
  std::vector<Ref<GameObject>> all;
  auto collect = [&all](GameObject& o) {
    all.emplace_back(&o);
    return false;
  };
  FindActive(const_cast<GameObject&>(*this), collect);
  for (auto& object : all) {
    if (object) object->SendMessage(name, argument);
  }
}

}  // namespace platform
