#pragma once
// The per-frame and notification calls the world keeps lists for, and the start queue.
#include <cstddef>
#include <cstdint>

namespace platform {

enum class Hook : uint8_t { Start, Update, FixedUpdate, LateUpdate, ApplicationPause, ApplicationFocus };
inline constexpr size_t kHookCount = 6;

constexpr uint8_t HookBit(Hook hook) { return static_cast<uint8_t>(1u << static_cast<unsigned>(hook)); }

}  // namespace platform
