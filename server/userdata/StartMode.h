#pragma once
// How the client starts after the start-up steps: the garage or the training level.
#include <cstdint>

namespace DataTransfer {

enum class StartMode : uint8_t { NotInit = 0, Normal = 1, Training = 2 };

}  // namespace DataTransfer
