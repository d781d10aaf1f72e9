#include "match/blueprints/BattleRoyaleResources.h"

#include <algorithm>
#include <string>

#include "core/PropManager.h"

int32_t BattleRoyaleResources::CostOf(std::string_view itemKey, ResourceType type) {
  const std::string field = "res" + std::to_string(static_cast<int>(type) + 1);
  return PropManager::GetItemInt(itemKey, field);
}

int32_t BattleRoyaleResources::GetAmount(ResourceType type) const {
  const auto index = static_cast<size_t>(type);
  return index < amounts.size() ? amounts[index] : 0;
}

void BattleRoyaleResources::SetAmount(ResourceType type, int32_t amount) {
  const auto index = static_cast<size_t>(type);
  if (index < amounts.size()) amounts[index] = std::max(amount, 0);
}

void BattleRoyaleResources::ConsumeResByItem(std::string_view itemKey) {
  // One table for the readiness test, the cost display and the spending: field i is kind i - 1.
  for (int i = 0; i < kTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    const int32_t cost = CostOf(itemKey, type);
    if (cost > 0) SetAmount(type, GetAmount(type) - cost);
  }
}
