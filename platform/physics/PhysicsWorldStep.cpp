// The per-step work of a physics world: transforms to Bullet, the step, placements back to
// the transforms, and the trigger and contact calls.
#include <algorithm>
#include <exception>
#include <functional>
#include <set>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/log/Log.h"
#include "platform/object/StructureGeneration.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"

namespace platform {
namespace {

constexpr float kMoved = 1e-5f;

bool Differs(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  return d.x > kMoved || d.y > kMoved || d.z > kMoved;
}

bool Differs(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) < 1.0f - 1e-7f; }

PhysicsWorld::Pair Ordered(Collider* a, Collider* b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); }

// Touching, from a contact test; a small margin counts as touching.
constexpr btScalar kTouching = btScalar(0.001);

class TriggerProbe : public btCollisionWorld::ContactResultCallback {
 public:
  TriggerProbe(Collider& trigger, const btCollisionObject* self)
      : trigger_(trigger), self_(self), owner_(PhysicsWorld::OwnerOf(&trigger)), moves_(PhysicsWorld::Moves(trigger)) {}

  // The layer rules stop collisions only: a trigger sees colliders of every layer.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self_;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > kTouching) return 0;
    Touches(a->getCollisionObject() == self_ ? b->getCollisionObject() : a->getCollisionObject());
    return 0;
  }

  // The other object's collider when the rules let it count for this trigger, else null: asked
  // before any shape test, since most candidates of a static zone are static geometry.
  Collider* Counted(const btCollisionObject* other) const {
    Collider* collider = PhysicsWorld::ColliderOf(other);
    if (!collider || collider == &trigger_) return nullptr;
    if (owner_ && owner_ == PhysicsWorld::OwnerOf(collider)) return nullptr;
    // Static triggers never see static geometry.
    if (!moves_ && !PhysicsWorld::Moves(*collider)) return nullptr;
    return collider;
  }

  // The other object touches the trigger: noted unless the rules leave it out.
  void Touches(const btCollisionObject* other) {
    if (Collider* collider = Counted(other)) found.insert(collider);
  }

  std::set<Collider*> found;

 private:
  Collider& trigger_;
  const btCollisionObject* self_;
  const Rigidbody* owner_;
  bool moves_;
};

// What a contact test of the object would take further: every object whose bounds meet its.
class BoundsCandidates : public btBroadphaseAabbCallback {
 public:
  explicit BoundsCandidates(const btCollisionObject* self) : self_(self) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other != self_) found.push_back(other);
    return true;
  }
  std::vector<const btCollisionObject*> found;

 private:
  const btCollisionObject* self_;
};

// The static triggers whose tree leaves meet the bounds asked about. A static trigger's own
// bounds lie within its leaf (the leaf is made from them, or grown around them, whenever the
// trigger is placed), so each one whose bounds meet them is among these.
class StaticTriggersAround : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    constexpr int kStaticTrigger = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The flags first: most of what lies around is static geometry or other movers.
    if ((object->getCollisionFlags() & kStaticTrigger) != kStaticTrigger) return true;
    Collider* collider = PhysicsWorld::ColliderOf(object);
    if (!collider) return true;
    const ColliderState* state = PhysicsWorld::StateOf(*collider);
    if (state && state->trigger && state->member == object && !PhysicsWorld::Moves(*collider))
      found.push_back(collider);
    return true;
  }
  std::vector<Collider*> found;
};

enum class Touch { No, Yes, Unknown };

// Whether two convex objects touch, by GJK alone: a trigger needs no penetration depth, which
// is what made a contact test costly (EPA on every deep overlap, every step). Margins count as
// the contact test counts them; a GJK failure is left to the contact test.
Touch ConvexTouch(const btCollisionObject& a, const btCollisionObject& b) {
  const auto* shapeA = a.getCollisionShape();
  const auto* shapeB = b.getCollisionShape();
  if (!shapeA->isConvex() || !shapeB->isConvex()) return Touch::Unknown;
  const auto* convexA = static_cast<const btConvexShape*>(shapeA);
  const auto* convexB = static_cast<const btConvexShape*>(shapeB);
  btGjkEpaSolver2::sResults results;
  const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
  if (btGjkEpaSolver2::Distance(convexA, a.getWorldTransform(), convexB, b.getWorldTransform(), guess, results)) {
    return results.distance - convexA->getMargin() - convexB->getMargin() <= kTouching ? Touch::Yes : Touch::No;
  }
  return results.status == btGjkEpaSolver2::sResults::Penetrating ? Touch::Yes : Touch::Unknown;
}

// Notes in `now` each candidate that touches the trigger and counts for it.
void NoteTouches(Collider& trigger, const std::vector<const btCollisionObject*>& candidates, btCollisionWorld& world,
                 std::set<PhysicsWorld::Pair>& now) {
  btCollisionObject* self = PhysicsWorld::StateOf(trigger)->member;
  TriggerProbe probe(trigger, self);
  // Each by GJK where both are convex, else by the contact test.
  for (const btCollisionObject* other : candidates) {
    if (!probe.Counted(other)) continue;
    switch (ConvexTouch(*self, *other)) {
      case Touch::Yes: probe.Touches(other); break;
      case Touch::No: break;
      case Touch::Unknown: world.contactPairTest(self, const_cast<btCollisionObject*>(other), probe); break;
    }
  }
  for (Collider* other : probe.found) now.insert(Ordered(&trigger, other));
}

glm::vec3 VelocityOf(const Collider* collider) {
  const Rigidbody* body = PhysicsWorld::OwnerOf(collider);
  return body ? body->Velocity() : glm::vec3(0.0f);
}

// Receivers on the collider's object and on its body's object; disabled components too, as
// the engine delivers these calls (a zone may switch itself on when something enters).
template <typename Call>
void Notify(Collider& collider, const Call& call) {
  std::vector<GameObject*> objects{&collider.GetGameObject()};
  if (Rigidbody* body = collider.AttachedRigidbody(); body && &body->GetGameObject() != objects[0])
    objects.push_back(&body->GetGameObject());
  std::vector<Ref<Component>> receivers;
  for (GameObject* object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component* component = object->ComponentAt(i);
      if (dynamic_cast<CollisionReceiver*>(component)) receivers.emplace_back(component);
    }
  }
  for (const Ref<Component>& ref : receivers) {
    Component* component = ref.Get();
    if (!component || !component->GetGameObject().ActiveInHierarchy()) continue;
    try {
      call(*dynamic_cast<CollisionReceiver*>(component));
    } catch (const std::exception& e) {
      Log::Error("Physics callback of {} threw: {}", component->Name(), e.what());
    } catch (...) {
      Log::Error("Physics callback of {} threw an unknown exception", component->Name());
    }
  }
}

}  // namespace

void PhysicsWorld::Sync() {
  std::vector<Ref<Collider>> moved;
  std::vector<Ref<Rigidbody>> rebuild;
  // No layer or scene has changed since the last pass: a collider whose transform has not
  // moved since it was placed then stays as it is, and every listed one still has the layer
  // and scene it was placed with (a pass that found one changed listed it again).
  const uint64_t layers = LayerOrSceneGeneration();
  const bool layersKept = layers == syncedLayersAt_;
  syncedLayersAt_ = layers;
  auto layerOrSceneChanged = [](const GameObject& object, const auto& state) {
    return object.Layer() != state.layer || object.GetScene().Handle() != state.sceneHandle;
  };
  const uint64_t* stamps = Transform::MirroredStamps();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    WatchOf<ColliderState>& watch = watched_[i];
    if (layersKept && watch.Unmoved(stamps)) continue;
    ColliderState& state = *watch.state;
    if (!state.object) {  // a body's shape or a wheel: the body or nobody places it
      watch.Placed();
      continue;
    }
    Collider* collider = colliders_[i];
    if (!layersKept && layerOrSceneChanged(collider->GetGameObject(), state)) {
      moved.emplace_back(collider);
      continue;
    }
    const Transform& transform = *watch.transform;
    watch.Placed();
    if (transform.MoveStamp() == state.stamp) continue;
    state.stamp = transform.MoveStamp();
    if (Differs(transform.LossyScale(), state.scale)) {
      moved.emplace_back(collider);
      continue;
    }
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (!Differs(position, state.position) && !Differs(rotation, state.rotation)) continue;
    state.position = position;
    state.rotation = rotation;
    const glm::vec3 centre = position + rotation * (state.scale * collider->Center());
    state.object->setWorldTransform(ToBt(centre, rotation));
    dynamics_->updateSingleAabb(state.object.get());
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    WatchOf<BodyState>& watch = watchedBodies_[i];
    if (layersKept && watch.Unmoved(stamps)) continue;
    Rigidbody* body = bodies_[i];
    BodyState& state = *watch.state;
    if (!layersKept && layerOrSceneChanged(body->GetGameObject(), state)) {
      rebuild.emplace_back(body);
      continue;
    }
    const Transform& transform = *watch.transform;
    watch.Placed();
    if (transform.MoveStamp() == state.stamp) continue;
    state.stamp = transform.MoveStamp();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (!Differs(position, state.position) && !Differs(rotation, state.rotation)) continue;
    // Kinematic bodies follow their transform; a dynamic one moved by code is teleported.
    state.position = position;
    state.rotation = rotation;
    const btTransform placed = ToBt(position + rotation * state.centerOfMass, rotation);
    btRigidBody& rigid = *state.body;
    rigid.setWorldTransform(placed);
    state.motion->setWorldTransform(placed);
    if (!body->IsKinematic()) rigid.setInterpolationWorldTransform(placed);
    rigid.activate(true);
    dynamics_->updateSingleAabb(&rigid);
  }
  for (auto& body : rebuild) {
    if (body) RebuildBody(*body);
  }
  for (auto& collider : moved) {
    if (collider) Refresh(*collider);
  }
}

void PhysicsWorld::Step(float seconds) {
  for (WheelCollider* wheel : std::vector<WheelCollider*>(wheels_)) wheel->Drive(seconds);
  ConnectJoints();
  dynamics_->stepSimulation(seconds, 0);
  WriteBack();
  Sync();  // colliders that follow a body that moved
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) {
    if (body->IsKinematic() || !body->state_) continue;
    BodyState& state = *body->state_;
    const btRigidBody& rigid = *state.body;
    if (!rigid.isActive()) continue;
    const btTransform& placed = rigid.getWorldTransform();
    const glm::quat rotation = ToGlm(placed.getRotation());
    const glm::vec3 position = ToGlm(placed.getOrigin()) - rotation * state.centerOfMass;
    Transform& transform = body->GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    state.position = transform.Position();
    state.rotation = transform.Rotation();
    state.stamp = transform.MoveStamp();
  }
}

void PhysicsWorld::TrackTriggers(std::vector<Event>& events) {
  std::set<Pair> now;
  // A moving trigger takes every object its bounds meet in the tree.
  for (Collider* collider : movingTriggers_) {
    const btCollisionObject* self = collider->state_->member;
    if (!self) continue;
    btVector3 low, high;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), low, high);
    BoundsCandidates candidates(self);
    broadphase_->aabbTest(low, high, candidates);
    NoteTouches(*collider, candidates.found, *dynamics_, now);
  }
  // A static trigger counts only what moves (a body's or a character's collider), and there are
  // many static triggers (every copy of another player carries some) but few movers: each mover
  // asks the tree for the static triggers around its leaf, and each trigger met takes the movers
  // whose leaves meet its bounds, the answer of a tree query from its bounds.
  std::vector<std::pair<Collider*, const btCollisionObject*>> met;  // a static trigger and a mover
  // A world without any asks nothing.
  for (size_t m = 0; staticTriggers_ > 0 && m < movers_.size(); ++m) {
    const btCollisionObject* member = movers_[m]->state_->member;
    const auto* proxy = member ? static_cast<const btDbvtProxy*>(member->getBroadphaseHandle()) : nullptr;
    if (!proxy || !proxy->leaf) continue;
    StaticTriggersAround around;
    broadphase_->aabbTest(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs(), around);
    for (Collider* trigger : around.found) met.emplace_back(trigger, member);
  }
  std::sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
  std::vector<const btCollisionObject*> candidates;
  for (size_t i = 0; i < met.size();) {
    Collider* trigger = met[i].first;
    const btCollisionObject* self = trigger->state_->member;
    btVector3 low, high;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), low, high);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
    candidates.clear();
    for (; i < met.size() && met[i].first == trigger; ++i) {
      const auto* proxy = static_cast<const btDbvtProxy*>(met[i].second->getBroadphaseHandle());
      if (Intersect(proxy->leaf->volume, bounds)) candidates.push_back(met[i].second);
    }
    NoteTouches(*trigger, candidates, *dynamics_, now);
  }
  for (const Pair& pair : now) {
    if (!triggerPairs_.contains(pair)) events.push_back({Event::TriggerEnter, pair.first, pair.second, {}, {}});
  }
  for (const Pair& pair : triggerPairs_) {
    if (!now.contains(pair)) events.push_back({Event::TriggerExit, pair.first, pair.second, {}, {}});
  }
  triggerPairs_.swap(now);
}

void PhysicsWorld::TrackContacts(std::vector<Event>& events) {
  std::set<Pair> now;
  std::vector<Event> entered;
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    Collider* a = ColliderOf(manifold.getBody0());
    Collider* b = ColliderOf(manifold.getBody1());
    if (!a || !b || a->IsTrigger() || b->IsTrigger()) continue;
    Event event{Event::CollisionEnter, a, b, {}, {}};
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > btScalar(0.01)) continue;
      const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);  // toward a
      const glm::vec3 at = ToGlm(point.getPositionWorldOnB());
      event.forA.contacts.push_back({at, normal, point.getDistance()});
      event.forB.contacts.push_back({at, -normal, point.getDistance()});
    }
    if (event.forA.contacts.empty()) continue;
    const Pair pair = Ordered(a, b);
    if (!now.insert(pair).second || contactPairs_.contains(pair)) continue;
    event.forA.collider = b;
    event.forB.collider = a;
    event.forA.relativeVelocity = VelocityOf(a) - VelocityOf(b);
    event.forB.relativeVelocity = -event.forA.relativeVelocity;
    events.push_back(std::move(event));
  }
  for (const Pair& pair : contactPairs_) {
    if (now.contains(pair)) continue;
    Event event{Event::CollisionExit, pair.first, pair.second, {}, {}};
    event.forA.collider = pair.second;
    event.forB.collider = pair.first;
    events.push_back(std::move(event));
  }
  contactPairs_.swap(now);
}

void PhysicsWorld::Deliver(const std::vector<Event>& events) {
  // A callback may destroy either collider: each side is read through its Ref when called.
  for (const Event& event : events) {
    auto both = [&event](auto forA, auto forB) {
      if (!event.a || !event.b) return;
      Notify(*event.a.Get(), [&](CollisionReceiver& r) {
        if (event.b) forA(r, *event.b.Get());
      });
      if (!event.a || !event.b) return;
      Notify(*event.b.Get(), [&](CollisionReceiver& r) {
        if (event.a) forB(r, *event.a.Get());
      });
    };
    switch (event.kind) {
      case Event::TriggerEnter:
        both([](CollisionReceiver& r, Collider& other) { r.OnTriggerEnter(other); },
             [](CollisionReceiver& r, Collider& other) { r.OnTriggerEnter(other); });
        break;
      case Event::TriggerExit:
        both([](CollisionReceiver& r, Collider& other) { r.OnTriggerExit(other); },
             [](CollisionReceiver& r, Collider& other) { r.OnTriggerExit(other); });
        break;
      case Event::CollisionEnter:
        both([&event](CollisionReceiver& r, Collider&) { r.OnCollisionEnter(event.forA); },
             [&event](CollisionReceiver& r, Collider&) { r.OnCollisionEnter(event.forB); });
        break;
      case Event::CollisionExit:
        both([&event](CollisionReceiver& r, Collider&) { r.OnCollisionExit(event.forA); },
             [&event](CollisionReceiver& r, Collider&) { r.OnCollisionExit(event.forB); });
        break;
    }
  }
}

}  // namespace platform
