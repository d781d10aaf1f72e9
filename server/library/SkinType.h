#pragma once
// What kind of skin the character wears (one byte on the wire).
#include <cstdint>

enum class SkinType : uint8_t { Simple = 1, Custom = 2, Suite = 3 };
