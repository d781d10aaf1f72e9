/*
 * Keeps one amount per kind in an array indexed by the kind's number; the accessors by kind check
 * that number, so an invalid kind reads as 0 and changes nothing. Gains enter through AddResByBox
 * and AddResPickup, which refresh the upgrade panel and then show the gained strip. Spending goes
 * through SpendingRes, which refreshes the panel itself, or ConsumeResByItem, which leaves that to
 * its caller.
 */
#include "match/blueprints/BattleRoyaleResources.h"

#include <algorithm>
#include <string>

#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/GainedResources.h"

namespace {
// Indexed by the value of ResType, so the order must follow that enum. The names are also the
// container fields read by AddResByBox, so changing one changes which data is found.
constexpr std::array<std::string_view, BattleRoyaleResources::NUM_RESOURCES> kFieldNames{
    "STEEL", "GLASS", "RUBBER", "ELECTRIC", "METEOR", "WOOD", "STEAM", "SPRING", "PLASTIC"};

void RefreshFastUpgrades() {
  if (BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get()) panel->CheckFastUpgrades();
}

// The gained-resources strip, and a trace of what it was given ("kind=amount", kind order).
void ShowGained(const std::vector<std::pair<int, int32_t>>& gained) {
  std::string text;
  GainedResources::ResMap amounts;
  for (const auto& [kind, amount] : gained) {
    if (!text.empty()) text += ",";
    text += std::string(kFieldNames[static_cast<size_t>(kind)]) + "=" + std::to_string(amount);
    amounts[static_cast<BattleRoyaleResources::ResType>(kind)] = amount;
  }
  // Recorded even when no strip exists or nothing was gained; the text is then empty in the latter
  // case.
  ServiceCallLog::Record("GainedResources.GainResources", text);
  if (GainedResources* strip = GainedResources::instance.Get()) strip->GainResources(amounts);
}
}  // namespace

bool BattleRoyaleResources::Valid(ResType type) {
  const auto index = static_cast<int>(type);
  return index >= 0 && index < NUM_RESOURCES;
}

std::string_view BattleRoyaleResources::FieldName(ResType type) {
  return Valid(type) ? kFieldNames[static_cast<size_t>(type)] : std::string_view{};
}

// The fields count from 1 and the kinds from 0: RUBBER, kind 2, reads "res3". A kind outside the
// cost fields costs 0, which callers treat as not needed.
int32_t BattleRoyaleResources::CostOf(std::string_view itemKey, ResType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= kCostFieldCount) return 0;
  return PropManager::GetItemInt(itemKey, "res" + std::to_string(index + 1));
}

void BattleRoyaleResources::InitResources() { PlayerResources.fill(0); }

int32_t BattleRoyaleResources::GetResByResType(ResType type) const {
  return Valid(type) ? PlayerResources[static_cast<size_t>(type)] : 0;
}

void BattleRoyaleResources::AddResByResType(ResType type, int32_t amount) {
  if (Valid(type)) PlayerResources[static_cast<size_t>(type)] += amount;
}

void BattleRoyaleResources::SetAmount(ResType type, int32_t amount) {
  if (Valid(type)) PlayerResources[static_cast<size_t>(type)] = std::max(amount, 0);
}

void BattleRoyaleResources::AddResByBox(std::string_view containerKey) {
  std::vector<std::pair<int, int32_t>> gained;
  for (int i = 0; i < NUM_RESOURCES; ++i) {
    const int32_t n = PropManager::GetItemInt(containerKey, kFieldNames[static_cast<size_t>(i)]);
    AddResByResType(static_cast<ResType>(i), n);
    // Kinds with a yield of 0 are listed too, unlike in AddResPickup, so the strip receives an
    // entry for each kind.
    gained.emplace_back(i, n);
  }
  RefreshFastUpgrades();
  ShowGained(gained);
}

void BattleRoyaleResources::AddResPickup(std::span<const int32_t> amounts) {
  std::vector<std::pair<int, int32_t>> gained;
  // A list shorter than the kinds touches only the first ones: {0, 3} adds 3 GLASS and passes on
  // that one entry.
  const size_t count = std::min(amounts.size(), PlayerResources.size());
  for (size_t k = 0; k < count; ++k) {
    // The amounts come from another client's drop: a negative one would take resources away.
    if (amounts[k] <= 0) continue;
    AddResByResType(static_cast<ResType>(k), amounts[k]);
    gained.emplace_back(static_cast<int>(k), amounts[k]);
  }
  RefreshFastUpgrades();
  ShowGained(gained);
}

bool BattleRoyaleResources::HaveResources() const {
  return std::any_of(PlayerResources.begin(), PlayerResources.end(), [](int32_t n) { return n > 0; });
}

// An empty cost is covered by definition, while one invalid kind makes the whole answer false.
bool BattleRoyaleResources::EnoughRes(const std::map<ResType, int32_t>& cost) const {
  return std::all_of(cost.begin(), cost.end(), [this](const auto& entry) {
    return Valid(entry.first) && GetResByResType(entry.first) >= entry.second;
  });
}

// Subtracts without a test or a lower bound, so EnoughRes must hold for the same cost beforehand
// if amounts are to stay at zero or above.
void BattleRoyaleResources::SpendingRes(const std::map<ResType, int32_t>& cost) {
  for (const auto& [type, amount] : cost) AddResByResType(type, -amount);
  RefreshFastUpgrades();
}

std::vector<int32_t> BattleRoyaleResources::GetInfoResources() const {
  return {PlayerResources.begin(), PlayerResources.end()};
}

void BattleRoyaleResources::ConsumeResByItem(std::string_view itemKey) {
  for (int i = 0; i < kCostFieldCount; ++i) {
    const auto type = static_cast<ResType>(i);
    const int32_t cost = CostOf(itemKey, type);
    // SetAmount stops at zero: holding 3 against a cost of 5 leaves 0, not -2. The panel is not
    // refreshed here; Item::SetCreated does that after this call.
    if (cost > 0) SetAmount(type, GetResByResType(type) - cost);
  }
}
