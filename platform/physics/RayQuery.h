#pragma once
// Internal to the physics layer: a world ray query that meets boxes with an exact slab test and
// hands every other shape to Bullet. Bullet's exact ray against a convex shape (the GJK cast)
// costs some 15 µs a box and rounds the box's edges by its collision margin; the slab test is
// exact (the margin lies inside the box) and a small fraction of that. Like Bullet's own query,
// a ray that starts inside a box does not hit it.
#include <btBulletCollisionCommon.h>

namespace platform {

void RayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

}  // namespace platform
