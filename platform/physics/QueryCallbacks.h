#pragma once
// Internal to the physics layer: Bullet result callbacks that see only what a QueryFilter
// accepts (Bullet's own test would also take triggers and ignore our layer masks).
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <vector>

#include "platform/physics/QueryFilter.h"

namespace platform {

// Bullet's default ray against a convex shape (the subsimplex cast) is approximate: a short
// ray across the top of a large box misses it now and then. The GJK cast finds those hits.
inline constexpr unsigned int kExactConvexRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {
    filter.Apply(*this);
    m_flags |= kExactConvexRays;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

 private:
  const QueryFilter& filter_;
};

class AllRays : public btCollisionWorld::AllHitsRayResultCallback {
 public:
  AllRays(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : AllHitsRayResultCallback(from, to), filter_(filter) {
    filter.Apply(*this);
    m_flags |= kExactConvexRays;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

 private:
  const QueryFilter& filter_;
};

class ClosestSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  ClosestSweep(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestConvexResultCallback(from, to), filter_(filter) {
    filter.Apply(*this);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // What the sphere overlaps where it starts is not a hit.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
    if (result.m_hitFraction <= btScalar(0)) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }

 private:
  const QueryFilter& filter_;
};

class Overlap : public btCollisionWorld::ContactResultCallback {
 public:
  Overlap(const btCollisionObject* probe, const QueryFilter& filter) : probe_(probe), filter_(filter) {
    filter.Apply(*this);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > btScalar(0.001)) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == probe_ ? b->getCollisionObject() : a->getCollisionObject();
    Collider* collider = PhysicsWorld::ColliderOf(other);
    if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }
  std::vector<Collider*> found;

 private:
  const btCollisionObject* probe_;
  const QueryFilter& filter_;
};

}  // namespace platform
