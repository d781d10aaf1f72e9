#include "platform/physics/RayQuery.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The box a collision object is, in the world, if it is one: a box shape, or a compound of one
// box (what a body with one box collider is).
bool BoxOf(const btCollisionObject& object, btTransform* boxToWorld, btVector3* half) {
  const btCollisionShape* shape = object.getCollisionShape();
  btTransform transform = object.getWorldTransform();
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() != 1) return false;
    transform = transform * compound->getChildTransform(0);
    shape = compound->getChildShape(0);
  }
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  *boxToWorld = transform;
  *half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
  return true;
}

// Where the ray from..to enters the box, as a fraction of its length, and the face it enters
// through (in the box's frame); false when it misses or starts inside.
bool EnterBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar* fraction, btVector3* normal) {
  const btVector3 delta = to - from;
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(delta[i]) < btScalar(1e-12)) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    btScalar near = (-half[i] - from[i]) / delta[i];
    btScalar far = (half[i] - from[i]) / delta[i];
    btScalar nearSide = -1;
    if (near > far) {
      std::swap(near, far);
      nearSide = 1;
    }
    if (near > enter) {
      enter = near;
      axis = i;
      side = nearSide;
    }
    leave = std::min(leave, far);
  }
  // Missed, entered behind the start (the ray starts inside), or beyond its end.
  if (axis < 0 || enter > leave || enter < btScalar(0) || enter > btScalar(1)) return false;
  *fraction = enter;
  *normal = btVector3(0, 0, 0);
  (*normal)[axis] = side;
  return true;
}

class RayQuery : public btBroadphaseRayCallback {
 public:
  RayQuery(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
      : from_(from), to_(to), result_(result) {
    fromTransform_.setIdentity();
    fromTransform_.setOrigin(from);
    toTransform_.setIdentity();
    toTransform_.setOrigin(to);
    btVector3 direction = to - from;
    direction.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < btScalar(0);
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == btScalar(0)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    btTransform boxToWorld;
    btVector3 half;
    if (!BoxOf(*object, &boxToWorld, &half)) {
      btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object, object->getCollisionShape(),
                                      object->getWorldTransform(), result_);
      return true;
    }
    const btTransform worldToBox = boxToWorld.inverse();
    btScalar fraction = 0;
    btVector3 normal;
    if (EnterBox(worldToBox * from_, worldToBox * to_, half, &fraction, &normal) &&
        fraction < result_.m_closestHitFraction) {
      btCollisionWorld::LocalRayResult hit(object, nullptr, boxToWorld.getBasis() * normal, fraction);
      result_.addSingleResult(hit, true);
    }
    return true;
  }

 private:
  btVector3 from_, to_;
  btTransform fromTransform_, toTransform_;
  btCollisionWorld::RayResultCallback& result_;
};

}  // namespace

void RayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
  RayQuery query(from, to, result);
  world.getBroadphase()->rayTest(from, to, query);
}

}  // namespace platform
