#pragma once
// A component of a 3D vector.
#include <cstdint>

enum class AxisName : int32_t { x = 0, y = 1, z = 2 };
