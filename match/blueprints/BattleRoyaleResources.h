#pragma once
// The resources the own player holds in a battle-royale match. Least form until loot is
// built: an amount per kind, and the craft spending. Main thread only; reset by CoreReset.
#include <array>
#include <cstdint>
#include <string_view>

class BattleRoyaleResources {
 public:
  enum class ResourceType : int32_t {
    STEEL = 0,
    GLASS = 1,
    RUBBER = 2,
    ELECTRIC = 3,
    METEOR = 4,
    WOOD = 5,
    STEAM = 6,
    SPRING = 7,
  };
  static constexpr int kTypeCount = 8;

  // The item's craft cost in a kind: its game-data field "res1".."res8", resource i - 1.
  static int32_t CostOf(std::string_view itemKey, ResourceType type);

  int32_t GetAmount(ResourceType type) const;
  void SetAmount(ResourceType type, int32_t amount);
  // Spends the item's cost, each kind from its own field, never below zero.
  void ConsumeResByItem(std::string_view itemKey);

 private:
  std::array<int32_t, kTypeCount> amounts{};
};
