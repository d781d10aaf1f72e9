#pragma once
// The player's gender as the profile carries it (one byte; 0 until the player chose).
#include <cstdint>

namespace Vantor::Profiles {

enum class Gender : uint8_t { Male = 1, Female = 2 };

}  // namespace Vantor::Profiles
