#pragma once
// A legacy row with an upgrade level: owned weapons, armor, consumables and timed upgrades.
#include <concepts>
#include <cstdint>

namespace Vantor::Legacy::Inventory {

template <typename T>
concept IUserUpgradable = requires(T row) {
  { row.Level } -> std::same_as<uint8_t&>;
};

}  // namespace Vantor::Legacy::Inventory
