/*
 * Turns the zone plan into JSON and checks the plans and storm steps it reads back. The two
 * readers differ on bad input: Parse rejects a whole plan, while ParseReducionData mends single
 * numbers and returns at least one step.
 */
#include "match/battleroyale/PlannedZoneReducing.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Json.h"
#include "platform/log/Log.h"

namespace BattleRoyale {
namespace {

bool Finite(const Vector3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A radius of zero passes, as the closing circle has it. The times are not checked here.
bool Sound(const ZoneCycles& c) {
  return std::isfinite(c.plannedPosX) && std::isfinite(c.plannedPosZ) && std::isfinite(c.radius) && c.radius >= 0;
}

}  // namespace

std::string PlannedZoneReducing::ToJson() const { return platform::Json::Serialize(*this); }

std::optional<PlannedZoneReducing> PlannedZoneReducing::Parse(std::string_view text) {
  // Empty text just means no plan yet, so it is not logged.
  if (text.empty()) return std::nullopt;
  auto parsed = platform::Json::Deserialize<PlannedZoneReducing>(text);
  if (!parsed) {
    platform::Log::Warning("BattleRoyale: the zone plan does not parse ({}); waiting for another", parsed.Error());
    return std::nullopt;
  }
  PlannedZoneReducing plan = std::move(parsed).Value();
  // One bad circle rejects the plan. An empty list passes this test and gets its closing circle
  // below.
  if (!Finite(plan.ufoPositionStart) || !Finite(plan.ufoPositionEnd) ||
      !std::all_of(plan.zoneCycles.begin(), plan.zoneCycles.end(), Sound)) {
    platform::Log::Warning("BattleRoyale: the zone plan holds numbers no map can have; waiting for another");
    return std::nullopt;
  }
  if (plan.zoneCycles.empty()) plan.zoneCycles.emplace_back();
  return plan;
}

ServerDataReducing DefaultReducingStep() { return ServerDataReducing{60, 60, 0.5f, 1.0f}; }

std::vector<ServerDataReducing> ParseReducionData(std::string_view text) {
  auto parsed = platform::Json::Deserialize<std::vector<ServerDataReducing>>(text);
  std::vector<ServerDataReducing> steps = parsed ? std::move(parsed).Value() : std::vector<ServerDataReducing>{};
  // A wait of -5 becomes 0 and a radius of 12 becomes 10. The finite tests come first because NaN
  // would slip through clamp; an infinite radius becomes 0, not 10.
  for (ServerDataReducing& step : steps) {
    step.waitTime = std::max<int64_t>(step.waitTime, 0);
    step.reduceTime = std::max<int64_t>(step.reduceTime, 0);
    step.radius = std::isfinite(step.radius) ? std::clamp(step.radius, 0.0f, 10.0f) : 0.0f;
    step.damage = std::isfinite(step.damage) ? std::max(step.damage, 0.0f) : 0.0f;
  }
  // Covers both a failed parse and a valid but empty list.
  if (steps.empty()) {
    platform::Log::Warning("BattleRoyale: \"ReducionData\" has no storm step; the default step is used");
    steps.push_back(DefaultReducingStep());
  }
  return steps;
}

}  // namespace BattleRoyale
