#pragma once
// The base of every collider: a shape on a GameObject that rays, casts, overlaps, triggers,
// contacts and rigid bodies see. It takes the object's layer and placement; while enabled
// and active it is in the physics world of its object's scene. A collider on an object with
// a rigid body (or under one) belongs to that body. Shape kind, size and world bounds are
// readable for drawing.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"

class btCollisionShape;

namespace platform {

class Rigidbody;
class PhysicsWorld;
struct ColliderState;

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Wheel };

class Collider : public Component {
 public:
  ~Collider() override;

  virtual ColliderShape Shape() const = 0;

  // Triggers report what enters and leaves them and stop nothing.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);

  int Layer() const { return GetGameObject().Layer(); }
  // The rigid body on this object or the nearest parent; null for static geometry.
  Rigidbody* AttachedRigidbody() const;

  // World-space box around the shape at the object's current placement.
  virtual Bounds GetBounds() const = 0;
  // The nearest point of the shape (of its bounds for a mesh); the point itself when inside.
  glm::vec3 ClosestPoint(const glm::vec3& point) const;
  glm::vec3 ClosestPointOnBounds(const glm::vec3& point) const { return GetBounds().ClosestPoint(point); }
  // A ray against this collider alone (enabled or not); false when it misses.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance) const;

  // Local centre of the shape (scaled with the object).
  const glm::vec3& Center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  // The shape's frame in the world: the object's position and rotation, moved to the centre,
  // without scale (each shape's World* sizes are at the object's scale).
  glm::mat4 ShapeToWorld() const;

  // True while the collider is in a physics world.
  bool InWorld() const;

 protected:
  Collider() = default;
  // A copy takes the settings, not the physics state.
  Collider(const Collider& other);

  void OnEnable() override;
  void OnDisable() override;
  bool EnablesFirst() const override { return true; }

  // The Bullet shape at a world scale (the object's lossy scale); null for no shape.
  virtual btCollisionShape* MakeShape(const glm::vec3& scale) const = 0;
  // The nearest point in shape-frame coordinates (ShapeToWorld), scale applied.
  virtual glm::vec3 LocalClosestPoint(const glm::vec3& local) const = 0;
  // Size or kind changed: the shape is made again.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend struct ColliderState;
  struct StateDeleter {
    void operator()(ColliderState* state) const;
  };

  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  std::unique_ptr<ColliderState, StateDeleter> state_;
};

}  // namespace platform
