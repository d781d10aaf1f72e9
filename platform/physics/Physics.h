#pragma once
// The physics layer, over Bullet. Owns one physics world per loaded scene that holds
// colliders (made when the first one is enabled there, gone when the scene unloads, its
// bodies removed first). The engine steps every world once per fixed step (0.02 s), after
// FixedUpdate: transforms moved by code go to their colliders and kinematic bodies, the
// world advances, dynamic bodies write their placement back, wheels drive, and trigger and
// contact calls go to CollisionReceiver components. Game code adds collider, rigid body,
// character, wheel and joint components to objects and asks the queries below.
// Promises: queries see every world, triggers included unless told otherwise, filtered by
// layer mask (bit i for layer i); results are plain values; main thread only. Reset() for tests.
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The first hit along the ray within maxDistance. A zero direction or a negative or
  // non-finite distance finds nothing.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit = nullptr,
                      float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, nearest first, one hit each.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The segment from start to end.
  static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit* hit = nullptr,
                       uint32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray; colliders it already overlaps at the start are not hit.
  // The hit's distance is how far the sphere's centre travelled.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit = nullptr,
                         float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every enabled collider touching or inside the sphere, each once.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const glm::vec3& center, float radius, uint32_t layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Acceleration of every body that uses gravity; (0, -9.81, 0) at start.
  static glm::vec3 Gravity();
  static void SetGravity(const glm::vec3& gravity);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Whether colliders on the two layers pass through each other (queries and trigger calls
  // are not affected).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Transforms moved by code reach their colliders now; queries and character moves do this
  // by themselves whenever some transform moved since the last sync.
  static void SyncTransforms();
  // One step of every world by `seconds` (the engine calls it with the fixed step).
  static void Simulate(float seconds);
  // Worlds that exist now (one per scene holding colliders).
  static int WorldCount();

  // Makes what every scene's world shares (the collision pools), so that the frame of a
  // scene's first collider does not pay for it; the platform's wiring calls it before frames.
  static void Prepare();

  // Destroys every world and forgets gravity, layer rules and query settings.
  static void Reset();
};

}  // namespace platform
