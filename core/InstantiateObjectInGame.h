#pragma once
// Creates an object from a template when it starts, as a local copy or as a room-owned
// networked object (created on every client from the template resource of the same name),
// optionally only on the room's master client; places it under this component's node and,
// for a detached object in an online match, back at the scene root where it stands. With
// destroyWithThis the created object goes when this component does. The first five fields
// come from the scene data. A scene component.
#include "platform/object/GameObject.h"

class InstantiateObjectInGame : public platform::Component {
 public:
  enum class InstantiateType : int32_t { NETWORK = 0, OFFLINE = 1 };
  enum class ConditionType : int32_t { MASTER_CLIENT = 0, NONE = 1 };
  enum class ParentType : int32_t { PARENT_TO_THIS = 0, NO_PARENT = 1 };

  platform::Ref<platform::GameObject> objectToInstantiate;
  InstantiateType instantiateType = InstantiateType::NETWORK;
  ConditionType conditionType = ConditionType::MASTER_CLIENT;
  ParentType parentType = ParentType::PARENT_TO_THIS;
  bool destroyWithThis = false;

  // Creates the object by instantiateType; also callable on demand. Nothing without a
  // template, or when the room service refuses the networked object (logged).
  void SpawnObject();
  platform::GameObject* CreatedObject() const { return _object.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::GameObject> _object;
};
