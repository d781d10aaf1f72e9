#pragma once
// The mesh an object draws, headless: only what game code counts of it, its triangle index
// count (three indices a triangle).
#include "platform/object/Component.h"

namespace platform {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(int triangleIndexCount) : triangleIndexCount(triangleIndexCount) {}
  int triangleIndexCount = 0;
};

}  // namespace platform
