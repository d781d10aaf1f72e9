// The world's calls into components: awake, enable, start, the per-frame lists, disable,
// destroy, pause and focus, in the engine's order and with its rules.

#include <cstdlib>
#include <typeinfo>

#include "platform/object/CallGuard.h"
#include "platform/object/World.h"
#include "platform/object/ReadableTypeName.h"
#include "platform/object/WorldState.h"

namespace platform {
namespace {

HookList& List(Hook hook) { return TheWorld().hooks[static_cast<size_t>(hook)]; }
// One lifecycle call, guarded; the component is named in the log if it is still alive.
template <typename Call>
void Guard(const char* what, Component& component, Call&& call) {
  Ref<Component> alive(&component);
  GuardedCall(what, [&alive] { return alive.Get(); }, call);
}

// Callbacks may add or remove items while the caller loops, so it walks this list of Refs instead.
// An item freed meanwhile reads as null, which callers must check.
template <typename T>
std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& items, size_t from = 0) {
  std::vector<Ref<T>> refs;
  refs.reserve(items.size());
  for (size_t i = from; i < items.size(); ++i) refs.emplace_back(items[i].get());
  return refs;
}

// Calls `call` on every member of the list present when the pass began.
template <typename Call>
void RunList(Hook hook, const char* what, Call call) {
  HookList& list = List(hook);
  list.BeginPass();
  // Fixed before the first call, so entries appended during the pass wait for the next one.
  const size_t count = list.Size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = list.At(i);
    if (!component) continue;
    // A component that destroyed itself is off the list: it is then not named in the log.
    GuardedCall(what, [&list, i, component] { return list.At(i) == component ? component : nullptr; },
                [&] { call(*component); });
  }
  list.EndPass();
}

}  // namespace

std::string DescribeComponent(const Component* component) {
  if (!component) return "a destroyed component";
  return fmt::format("{} on \"{}\"", ReadableTypeName(typeid(*component)), component->Name());
}

void World::Awaken(Component& component) {
  Ref<Component> alive(&component);
  // Set before Awake runs, so a change of activity or enabled state made inside Awake does not
  // wake the component a second time.
  component.awoken_ = true;
  // Pause and focus are joined on waking, not on enabling, and SyncLists leaves them alone. A
  // disabled component therefore stays on these lists.
  for (Hook hook : {Hook::ApplicationPause, Hook::ApplicationFocus}) {
    if (!(component.missingHooks_ & HookBit(hook))) List(hook).Add(&component, component.hookSlots_[static_cast<size_t>(hook)]);
  }
  Guard("Awake", component, [&] { component.Awake(); });
  if (alive) SyncEnabled(component);
}

// Compares the state wanted now with the one last delivered and makes at most one call itself, so
// repeated calls without a change deliver nothing.
void World::SyncEnabled(Component& component) {
  Ref<Component> alive(&component);
  const bool want = component.awoken_ && !component.destroying_ && component.enabled_ &&
                    component.gameObject_->activeInHierarchy_;
  if (want && !component.enableDelivered_) {
    // Recorded before the call so that nested changes see it. If OnEnable disables its own
    // component, the nested SyncEnabled finds an enable delivered and sends OnDisable; the outer
    // SyncLists then reads the final state.
    component.enableDelivered_ = true;
    Guard("OnEnable", component, [&] { component.OnEnable(); });
  } else if (!want && component.enableDelivered_) {
    component.enableDelivered_ = false;
    Guard("OnDisable", component, [&] { component.OnDisable(); });
  }
  if (alive) SyncLists(component);
}

// A running component is either on the Start list or, once started, on the update lists, so no
// update reaches it before its Start. One that is not running is taken off all four.
void World::SyncLists(Component& component) {
  const bool running = component.enableDelivered_ && !component.destroying_;
  auto& slots = component.hookSlots_;
  if (running && !component.started_)
    List(Hook::Start).Add(&component, slots[static_cast<size_t>(Hook::Start)]);
  else
    List(Hook::Start).Remove(slots[static_cast<size_t>(Hook::Start)]);
  for (Hook hook : {Hook::Update, Hook::FixedUpdate, Hook::LateUpdate}) {
    if (running && component.started_ && !(component.missingHooks_ & HookBit(hook)))
      List(hook).Add(&component, slots[static_cast<size_t>(hook)]);
    else
      List(hook).Remove(slots[static_cast<size_t>(hook)]);
  }
}

void World::ComponentAttached(Component& component) {
  ListedTypes::Join(component);
  // On an inactive object the component stays asleep until DeliverActivation wakes it.
  if (component.gameObject_->activeInHierarchy_ && !component.destroying_) Awaken(component);
}

void World::EnabledChanged(Component& component) {
  // Before waking, the flag is merely stored; Awaken reads it through SyncEnabled after Awake.
  if (component.awoken_) SyncEnabled(component);
}

void World::RefreshActivation(GameObject& object) {
  std::vector<Ref<GameObject>> changed;
  CollectActivation(object, changed);
  DeliverActivation(changed);
}

// Flags first, for the whole subtree: a component woken by this change sees every object
// that becomes active with it as active already.
void World::CollectActivation(GameObject& object, std::vector<Ref<GameObject>>& changed) {
  const Transform* parent = object.transform_->parent_;
  const bool want = object.activeSelf_ && !object.held_ && (!parent || parent->gameObject_->activeInHierarchy_);
  // An unchanged object ends the descent, since nothing changes for its descendants either. If A
  // is deactivated and its child B was already switched off, B's subtree is not visited.
  if (want == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = want;
  changed.emplace_back(&object);
  for (const auto& child : object.transform_->children_) CollectActivation(*child, changed);
}

// Then the calls, parent first; a call that changes activity again is followed by the state.
// On activation the engine's parts of the whole subtree go first; the second pass finds them
// in step already.
void World::DeliverActivation(const std::vector<Ref<GameObject>>& changed) {
  for (const auto& ref : changed) {
    GameObject* object = ref.Get();
    if (!object || !object->activeInHierarchy_) continue;
    for (auto& component : Snapshot(object->components_, 1)) {
      // The checks are repeated for each component, because an earlier call may have destroyed it
      // or deactivated the object.
      if (!component || !object->activeInHierarchy_ || !component->EnablesFirst()) continue;
      if (!component->awoken_) {
        Awaken(*component);
      } else {
        SyncEnabled(*component);
      }
    }
  }
  for (const auto& ref : changed) {
    GameObject* object = ref.Get();
    if (!object) continue;
    // Remembered so that the loop stops delivering once a callback flips the object's activity.
    // The rest of the snapshot belongs to a state that no longer holds.
    const bool active = object->activeInHierarchy_;
    for (auto& component : Snapshot(object->components_, 1)) {
      if (!component || object->activeInHierarchy_ != active) continue;
      if (active && !component->awoken_) {
        Awaken(*component);
      } else {
        // For a component that never woke, this makes no OnDisable call, as no enable was
        // delivered.
        SyncEnabled(*component);
        if (!active && component) component->StopAllTasks();  // tasks end with their object's activity
      }
    }
  }
}

void World::DisableForDestroy(Component& component) {
  Ref<Component> alive(&component);
  // The flag makes SyncEnabled want the disabled state whatever enabled_ says. OnDisable comes
  // only if OnEnable was delivered, and a pending Start is dropped with the lists.
  component.destroying_ = true;
  SyncEnabled(component);
  if (alive) component.StopAllTasks();
}

void World::DeliverOnDestroy(Component& component) {
  // A component that never had its Awake gets no OnDestroy.
  if (component.awoken_) Guard("OnDestroy", component, [&] { component.OnDestroy(); });
}

// Runs over the whole subtree before the first OnDestroy, so those calls find the other components
// already disabled. The flag also makes a nested DestroyNow on a child return at once.
void World::DisableForDestroy(GameObject& object) {
  object.destroying_ = true;
  for (auto& ref : Snapshot(object.components_, 1)) {
    if (ref) DisableForDestroy(*ref);
  }
  for (auto& child : Snapshot(object.transform_->children_)) {
    if (child && !child->destroying_) DisableForDestroy(*child);
  }
}

// Parent before children, in the order of the lists. The objects are freed later, by the caller.
void World::DeliverOnDestroy(GameObject& object) {
  for (auto& ref : Snapshot(object.components_, 1)) {
    if (ref) DeliverOnDestroy(*ref);
  }
  for (auto& child : Snapshot(object.transform_->children_)) {
    if (child) DeliverOnDestroy(*child);
  }
}

void World::Forget(Component& component) {
  ListedTypes::Leave(component);
  // Every list is covered, including pause and focus, so none keeps a pointer to a component that
  // is being freed.
  for (size_t i = 0; i < kHookCount; ++i) TheWorld().hooks[i].Remove(component.hookSlots_[i]);
}

void World::HookMissing(Component& component, Hook hook) {
  // The bit stays set, so later calls of SyncLists or Awaken do not list the component for this
  // hook again.
  component.missingHooks_ |= HookBit(hook);
  List(hook).Remove(component.hookSlots_[static_cast<size_t>(hook)]);
}

void World::RunStarts() {
  HookList& list = List(Hook::Start);
  list.BeginPass();
  const size_t count = list.Size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = list.At(i);
    if (!component) continue;
    // Unlisted and marked as started before the call: if Start toggles the component off and on,
    // SyncLists does not queue a second Start.
    list.Remove(component->hookSlots_[static_cast<size_t>(Hook::Start)]);
    component->started_ = true;
    Ref<Component> alive(component);
    Guard("Start", *component, [&] { component->Start(); });
    // Moves the component to its update lists if it is still running. An update phase that follows
    // in the same frame therefore already reaches it.
    if (alive) SyncLists(*component);
  }
  list.EndPass();
}

void World::RunFixedUpdates() {
  RunList(Hook::FixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdates() {
  RunList(Hook::Update, "Update", [](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
  RunList(Hook::LateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::SendApplicationPause(bool paused) {
  RunList(Hook::ApplicationPause, "OnApplicationPause", [paused](Component& c) {
    // The list holds every woken component that has this hook, so activity is checked here. A
    // disabled component on an active object still gets the call.
    if (c.gameObject_->activeInHierarchy_) c.OnApplicationPause(paused);
  });
}

void World::SendApplicationFocus(bool focused) {
  RunList(Hook::ApplicationFocus, "OnApplicationFocus", [focused](Component& c) {
    // The same rule as for pause: the object's activity counts, not the component's enabled state.
    if (c.gameObject_->activeInHierarchy_) c.OnApplicationFocus(focused);
  });
}

}  // namespace platform
