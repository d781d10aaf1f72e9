#pragma once
// Internal to the physics layer: the Bullet world of one scene and the registry of worlds.
// Components report their enable, disable and setting changes here; the engine's
// fixed-step hook steps every world; the queries read them. A collider is either its own
// Bullet object (static geometry, triggers, characters, the parts that follow a body) or
// the shape of the rigid body on its object (the body's primary collider).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class WheelCollider;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(int sceneHandle);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- registry ----
  static PhysicsWorld& ForScene(int sceneHandle);  // made on first use
  static const std::vector<std::unique_ptr<PhysicsWorld>>& All();
  static void StepAll(float seconds);
  static void SyncAll();
  static void SyncIfStale();  // for queries: only when some transform moved since
  // The moves since the last sync are known to be placed already (a character's own).
  static void AcceptMoves();
  static void DestroyAll();
  // The collision configuration every world shares (made on first use).
  static btDefaultCollisionConfiguration& SharedConfiguration();
  static void FiltersChanged();  // layer rules: every object goes in again
  static void GravityChanged();

  // ---- membership, from the components ----
  static void Refresh(Collider& collider);
  static void Remove(Collider& collider);  // from OnDisable
  static void Drop(Collider& collider);    // from the destructor: no calls into the collider
  static void Refresh(Rigidbody& body);
  static void Remove(Rigidbody& body);
  static void Drop(Rigidbody& body);  // from the destructor
  static void Refresh(Joint& joint);
  static void Remove(Joint& joint);

  static ColliderState* StateOf(const Collider& collider) { return collider.state_.get(); }
  static BodyState* StateOf(const Rigidbody& body) { return body.state_.get(); }
  static Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
  }
  // The body a collider belongs to in the world, or null.
  static Rigidbody* OwnerOf(const Collider* collider);
  // Characters and bodies move; static geometry does not.
  static bool Moves(const Collider& collider);
  static bool Moves(const ColliderState& state) { return state.owner || state.character; }

  btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }
  int SceneHandle() const { return sceneHandle_; }
  size_t ObjectCount() const { return colliders_.size() + bodies_.size() + joints_.size(); }

  using Pair = std::pair<Collider*, Collider*>;

 private:
  struct Event {
    enum Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } kind;
    Ref<Collider> a, b;
    Collision forA, forB;
  };
  static Rigidbody* LiveBodyFor(const Collider& collider);
  static bool CanBePrimary(const Collider& collider);
  static void RebuildBody(Rigidbody& body);
  static void Deliver(const std::vector<Event>& events);

  void AddOwn(Collider& collider, Rigidbody* owner);
  void DropOwn(Collider& collider);
  void BuildBody(Rigidbody& body);
  void TearBody(Rigidbody& body);
  void ConnectJoints();
  void DisconnectJoints(const btRigidBody* body);
  void List(Collider& collider, ColliderState& state);
  void Forget(Collider& collider);
  // Takes one entry out of a list of colliders by moving the last into its place.
  static void Unlist(std::vector<Collider*>& list, size_t index, size_t ColliderState::*slot);
  void PurgePairs(const Collider* collider);
  void Sync();
  void Step(float seconds);
  void WriteBack();
  void TrackTriggers(std::vector<Event>& events);
  void TrackContacts(std::vector<Event>& events);
  void Clear();

  int sceneHandle_;
  btDefaultCollisionConfiguration* configuration_;  // the shared one
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::vector<Collider*> colliders_;  // every collider with a state here
  // Beside each of colliders_: its transform and the move stamp Sync last found it at (0 when
  // added: a transform that never moved is where the collider was placed on joining). Sync
  // passes over every collider many times a frame and most have not moved: this answers that
  // from the transforms' mirrored stamps, without visiting them.
  struct Watch {
    explicit Watch(Transform& watched)
        : transform(&watched), slot(watched.StampSlot()), rootSlot(watched.RootStampSlot()) {}
    // Its stamp has not moved on since placedAt, read from the mirrors. The root's slot is the
    // one of the root it had at placedAt: a transform that joined another tree since has a newer
    // stamp of its own, which says so whatever the old slot holds now.
    bool Unmoved(const uint64_t* stamps) const { return std::max(stamps[slot], stamps[rootSlot]) == placedAt; }
    void Placed() {
      placedAt = transform->MoveStamp();
      rootSlot = transform->RootStampSlot();
    }
    Transform* transform;  // watched while listed
    uint32_t slot, rootSlot;  // in Transform::MirroredStamps
    uint64_t placedAt = 0;
  };
  // With the state Sync reads when it moved, reached from here without the component.
  template <typename State>
  struct WatchOf : Watch {
    WatchOf(Transform& watched, State& mirror) : Watch(watched), state(&mirror) {}
    State* state;
  };
  std::vector<WatchOf<ColliderState>> watched_;
  // The colliders among colliders_ that move (Moves), which static triggers count, and the
  // triggers among them, for the trigger pass. Static triggers are not listed: the pass finds
  // them from the movers, through the broadphase.
  std::vector<Collider*> movers_;
  std::vector<Collider*> movingTriggers_;
  size_t staticTriggers_ = 0;  // listed triggers that do not move
  uint64_t syncedLayersAt_ = 0;  // LayerOrSceneGeneration at the last Sync
  std::vector<Rigidbody*> bodies_;
  std::vector<WatchOf<BodyState>> watchedBodies_;  // beside each of bodies_, as watched_ beside colliders_
  std::vector<WheelCollider*> wheels_;
  std::vector<Joint*> joints_;
  std::set<Pair> triggerPairs_, contactPairs_;
};

}  // namespace platform
