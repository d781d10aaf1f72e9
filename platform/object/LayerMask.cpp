/*
 * Maps layer numbers to names and back through one table, filled with the built-in names on first
 * use. Renaming and Reset change that table for all later lookups.
 */
#include "platform/object/LayerMask.h"

#include <array>

#include "platform/log/Log.h"

namespace platform {
namespace {

using Names = std::array<std::string, LayerMask::kLayerCount>;

Names BuiltIn() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

Names& Table() {
  static Names names = BuiltIn();
  return names;
}

bool IsBuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3 in the built-in table.
  if (name.empty()) return -1;
  const Names& names = Table();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Table()[layer];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
    Log::Warning("Layer {} cannot be named \"{}\": built in or out of range", layer, name);
    return false;
  }
  Table()[layer] = std::move(name);
  return true;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add no bit. With the built-in names, "Water" and "UI" give 16 | 32 = 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::Reset() { Table() = BuiltIn(); }

}  // namespace platform
