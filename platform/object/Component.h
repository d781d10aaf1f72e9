#pragma once
// A behaviour attached to a GameObject, which owns it. Game code derives from Component and
// overrides the calls it needs; the world calls them in the engine's order:
//   Awake       once, when added to an active object (else when the object first activates)
//   OnEnable    after Awake and whenever the component or its object becomes enabled/active
//   Start       once, before the first Update (a component added during a frame starts in
//               the next one, so fields set right after AddComponent are seen by Start)
//   FixedUpdate each fixed step; Update each frame; LateUpdate after every Update
//   OnDisable   when it stops being enabled and active; OnDestroy when destroyed (if awoken)
//   OnApplicationPause / OnApplicationFocus on components of active objects
// Only overridden calls cost anything per frame: the base versions take the component off
// the call's list the first time they run (so never call Component's own versions).
// An exception from any call is logged and ends that call only.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Hook.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {

class GameObject;
class Transform;
class World;

class Component : public Object, public TaskHost {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  // A component is named after its object.
  const std::string& Name() const override;
  void SetName(std::string name) override;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Shortcuts to the same calls on the object.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Named messages stand in for reflection: SendMessage("OnHit", arg) on the object calls
  // every handler registered under that name. Register in Awake: a clone of this component
  // does not carry the original's handlers (they are bound to the original).
  using MessageHandler = std::function<void(const std::any& argument)>;
  void RegisterMessage(std::string name, MessageHandler handler);
  void RegisterMessage(std::string name, std::function<void()> handler);
  void SendMessage(std::string_view name, const std::any& argument = {}) const;
  void SendMessageUpwards(std::string_view name, const std::any& argument = {}) const;
  void BroadcastMessage(std::string_view name, const std::any& argument = {}) const;
  // Calls this component's handlers for `name`; false when it has none.
  bool ReceiveMessage(std::string_view name, const std::any& argument);

 protected:
  Component() = default;
  // A copy (for Instantiate) keeps only the enabled flag of the original's world state.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused);
  virtual void OnApplicationFocus(bool focused);
  // True for the engine's own parts (colliders, bodies): when objects become active they are
  // woken and enabled over the whole subtree before any other component, so that a
  // behaviour's Awake or OnEnable finds its children's physics in place.
  virtual bool EnablesFirst() const { return false; }

  std::string RefusesTasks() const override;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;

  struct Message {
    std::string name;
    MessageHandler handler;
  };

  // Makes a copy of this component on another object; null when the type cannot be copied.
  using Cloner = Component* (*)(const Component& original, GameObject& target);

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  std::vector<Message> messages_;
  std::array<int32_t, kHookCount> hookSlots_{-1, -1, -1, -1, -1, -1};
  uint8_t missingHooks_ = 0;  // calls found not overridden
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
};

}  // namespace platform

#include "platform/object/Transform.h"
