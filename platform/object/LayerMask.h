#pragma once
// The 32 layers by name. 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and
// 5 "UI" are built in; the other indices take names the game sets. Reset() for tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  static int NameToLayer(std::string_view name);  // -1 when no layer has the name
  static std::string LayerToName(int layer);      // "" for an unnamed or invalid index
  // False (with a warning) for a built-in or out-of-range index.
  static bool SetLayerName(int layer, std::string name);
  // Bits of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static void Reset();
};

}  // namespace platform
