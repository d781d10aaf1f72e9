#pragma once
// The one shared instance of a scene component: found in the loaded scenes on the first
// read of Instance(), else made from the built-in resource its class names with a
// ResourceNameAttribute, else on a new empty object named after the type. With Persistent
// set, the component's object survives scene changes, and a copy of it in a later scene
// destroys itself. Once any component of the type is destroyed the type is never searched
// or made again: Instance() keeps returning what it stored, which reads empty if that one
// is gone.
//
//   class DateManager : public SingletonComponent<DateManager> { ... };
//   DateManager::Instance()->StartTask(Check());
//
// A derived class that overrides Awake calls SingletonComponent::Awake() first; one that
// overrides OnDestroy calls SingletonComponent::OnDestroy() last. Main thread only. Tests
// reset the world first, then CoreReset::ResetAll().
#include <string>

#include <fmt/format.h>

#include "core/CoreReset.h"
#include "core/ResourceNameAttribute.h"
#include "core/TypeName.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"

template <typename T>
class SingletonComponent : public platform::Component {
 public:
  // Keep this component's object across scene changes; set before the object wakes.
  bool Persistent = false;

  static platform::Ref<T> Instance() {
    if (!instantiated_) CreateInstance();
    return _instance;
  }

  // Stores the component if no live one is stored; otherwise refuses it and destroys it
  // (its object stays).
  static void SetInstance(T* value) {
    Track();
    if (_instance) {
      platform::Log::Error("SingletonComponent We try set the secound Instance object.");
      if (value != nullptr && value != _instance.Get()) Destroy(value);
      return;
    }
    _instance = platform::Ref<T>(value);
    instantiated_ = true;
  }

  static bool Instantiated() { return instantiated_; }
  static bool Destroyed() { return destroyed_; }

  static void ResetForTests() {
    _instance.Reset();
    instantiated_ = false;
    destroyed_ = false;
  }

 protected:
  SingletonComponent() = default;
  explicit SingletonComponent(bool persistent) : Persistent(persistent) {}

  void Awake() override {
    Track();
    if (_instance) {
      if (Persistent) DontDestroyOnLoad(&GetGameObject());
      if (_instance.Get() != Self()) Destroy(&GetGameObject());
    } else if (Persistent) {
      CreateInstance();
      DontDestroyOnLoad(&GetGameObject());
    }
  }

  void OnDestroy() override {
    destroyed_ = true;
    instantiated_ = false;
  }

 private:
  T* Self() { return static_cast<T*>(this); }

  static void Track() { CoreReset::Register(&SingletonComponent::ResetForTests); }

  static void CreateInstance() {
    Track();
    if (destroyed_) return;
    const std::string typeName(TypeName<T>());
    auto found = FindObjectsOfType<T>();
    if (!found.empty()) {
      if (found.size() > 1) {
        platform::Log::Warning(
            "SingletonComponent There is more than one instance of Singleton of type \"{}\". Keeping the first one. "
            "Destroying the others.",
            typeName);
        for (size_t i = 1; i < found.size(); ++i) Destroy(&found[i]->GetGameObject());
      }
      _instance = platform::Ref<T>(found.front());
      found.front()->GetGameObject().SetActive(true);
    } else {
      platform::Log::Warning("SingletonComponent Can't find any objects of type: \"{}", typeName);
      const std::string resource(ResourceNameOf<T>());
      platform::GameObject* object = nullptr;
      if (!resource.empty()) {
        object = platform::Resources::Instantiate(resource);
        if (object) object->SetName(resource);
        else platform::Log::Error("SingletonComponent: the resource \"{}\" of {} cannot be loaded", resource, typeName);
      }
      if (!object) object = platform::GameObject::Create(typeName);
      // The new component's own Awake may already have stored it.
      if (!_instance) {
        T* component = object->GetComponent<T>();
        if (component == nullptr) component = object->AddComponent<T>();
        if (!_instance) _instance = platform::Ref<T>(component);
      }
    }
    instantiated_ = true;
    destroyed_ = false;
  }

  static inline platform::Ref<T> _instance;
  static inline bool instantiated_ = false;
  static inline bool destroyed_ = false;
};
