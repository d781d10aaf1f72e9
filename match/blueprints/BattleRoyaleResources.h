#pragma once
// The resources the own player holds in a battle-royale match: an amount per kind, from
// pickups and broken containers, spent by crafting and building. One kind table serves the
// readiness test, the cost display and the spending: cost field "res" + i is kind i - 1, so
// what was tested is what is taken. Main thread only; reset by CoreReset.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

class BattleRoyaleResources {
 public:
  enum class ResType : int32_t {
    STEEL = 0,
    GLASS = 1,
    RUBBER = 2,
    ELECTRIC = 3,
    METEOR = 4,
    WOOD = 5,
    STEAM = 6,
    SPRING = 7,
    PLASTIC = 8,
  };
  using ResourceType = ResType;
  static constexpr int NUM_RESOURCES = 9;
  static constexpr int kTypeCount = NUM_RESOURCES;
  // Cost fields "res1".."res8"; PLASTIC has none.
  static constexpr int kCostFieldCount = 8;

  // The container field that names the kind ("STEEL", ...).
  static std::string_view FieldName(ResType type);
  // The item's craft cost in a kind: field "res" + (kind + 1); 0 for PLASTIC.
  static int32_t CostOf(std::string_view itemKey, ResType type);

  void InitResources();
  int32_t GetResByResType(ResType type) const;
  // A negative amount subtracts; there is no lower bound.
  void AddResByResType(ResType type, int32_t amount);
  // A broken container's yield: its item fields named after the kinds.
  void AddResByBox(std::string_view containerKey);
  // A resource pickup's amounts, indexed by kind; entries beyond the kinds and amounts
  // below zero are ignored.
  void AddResPickup(std::span<const int32_t> amounts);
  bool HaveResources() const;
  bool EnoughRes(const std::map<ResType, int32_t>& cost) const;
  void SpendingRes(const std::map<ResType, int32_t>& cost);
  std::vector<int32_t> GetInfoResources() const;
  // Spends the item's craft cost, each kind from its own field, never below zero.
  void ConsumeResByItem(std::string_view itemKey);

  int32_t GetAmount(ResType type) const { return GetResByResType(type); }
  // Sets an amount, never below zero.
  void SetAmount(ResType type, int32_t amount);

 private:
  static bool Valid(ResType type);
  std::array<int32_t, NUM_RESOURCES> PlayerResources{};
};
