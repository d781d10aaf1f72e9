#pragma once
// Box queries beside the ones of Physics.h: what overlaps a box, rotated or not. Same rules
// as the other queries: every world, filtered by layer mask, triggers as told.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/QueryTriggerInteraction.h"

namespace platform {

class Collider;

class BoxOverlap {
 public:
  // Every enabled collider touching or inside the box (half extents, rotated), each once;
  // nothing for a box that is not finite or has a negative half extent.
  static std::vector<Collider*> Overlap(const glm::vec3& center, const glm::vec3& halfExtents,
                                        const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                        uint32_t layerMask = 0xFFFFFFFFu,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Check(const glm::vec3& center, const glm::vec3& halfExtents,
                    const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), uint32_t layerMask = 0xFFFFFFFBu,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace platform
