#pragma once
// A rigid body on a GameObject. Its shape is the first enabled solid collider of its own
// object (a small sphere when there is none); colliders on its children follow it as
// kinematic parts that rays and triggers see. Kinematic bodies follow their transform (so a
// kinematic body under a moving parent rides along); dynamic ones are moved by the physics
// step and write their placement back to the transform after it. Moving the transform of a
// dynamic body by code teleports it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/physics/ForceMode.h"

namespace platform {

class Collider;
class PhysicsWorld;
struct BodyState;

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  // A copy takes the settings, not the motion.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  float Mass() const { return mass_; }
  void SetMass(float mass);  // positive; anything else is refused with a warning
  float Drag() const { return drag_; }
  void SetDrag(float drag);  // clamped to >= 0
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Rotation stays as it is (characters, turret bases).
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& velocity);

  // In the object's local space; by default the centre of its collider.
  glm::vec3 CenterOfMass() const;
  void SetCenterOfMass(const glm::vec3& local);
  void ResetCenterOfMass();
  glm::vec3 WorldCenterOfMass() const;

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  // Places the body (and its object) at once.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  // A push away from `position`, fading to nothing at `radius` (0: no fading); the push
  // comes from `upwardsModifier` below the position, which lifts what it throws. Nothing
  // happens to a body outside the radius.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  bool InWorld() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool EnablesFirst() const override { return true; }

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend struct BodyState;
  struct StateDeleter {
    void operator()(BodyState* state) const;
  };

  void SettingsChanged();  // mass, flags, drag or centre of mass
  void Rebuild();          // the shape changed

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  bool hasCenterOfMass_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  glm::vec3 centerOfMass_{0.0f};
  // Kept while out of the world, so a body switched off and on keeps its motion.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  std::unique_ptr<BodyState, StateDeleter> state_;
};

}  // namespace platform
