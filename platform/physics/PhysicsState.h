#pragma once
// Internal to the physics layer: what a collider and a rigid body hold while they are in a
// physics world.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/object/Ref.h"

namespace platform {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct ColliderState {
  PhysicsWorld* world = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object; null for a body's shape or a wheel
  btCollisionObject* member = nullptr;        // what queries meet: the own object or the body
  Rigidbody* owner = nullptr;                 // the body it belongs to, if any
  bool primary = false;                       // it is its body's shape
  bool character = false;                     // a character controller (moved by its mover)
  int layer = 0;
  int sceneHandle = 0;
  glm::vec3 position{0.0f};  // the placement last given to Bullet
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  uint64_t stamp = 0;  // the transform's move stamp when last placed
  size_t index = 0;    // in the world's collider list
  bool trigger = false;  // its trigger flag when listed (a change lists it again)
  bool mover = false;    // listed among the world's movers (it has a body or is a character)
  size_t moverIndex = 0;            // there
  size_t movingTriggerIndex = 0;    // among the world's moving triggers, when both
};

struct BodyState {
  PhysicsWorld* world = nullptr;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // a body without a collider touches nothing
  std::unique_ptr<btRigidBody> body;
  Collider* primary = nullptr;
  glm::vec3 centerOfMass{0.0f};  // object-local, at the object's scale
  glm::vec3 position{0.0f};      // the object placement last read or written
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t stamp = 0;
  int layer = 0;
  int sceneHandle = 0;
  size_t index = 0;  // in the world's body list
};

}  // namespace platform
