#pragma once
// The zone plan of a battle-royale match, shared by all clients as JSON text in the room:
// the UFO line and every storm circle with its room-clock times, and the configured storm
// steps it is drawn from. Plain records; the reads here check what other clients wrote.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/data/JsonField.h"

namespace BattleRoyale {

struct Vector3D {
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3D() = default;
  Vector3D(float x, float y, float z) : x(x), y(y), z(z) {}
  glm::vec3 ToVector3() const { return {x, y, z}; }

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("x", &Vector3D::x), platform::JsonField("y", &Vector3D::y),
                      platform::JsonField("z", &Vector3D::z)};
  }
};

// One storm circle; the last circle of a plan is all zero.
struct ZoneCycles {
  float plannedPosX = 0;
  float plannedPosZ = 0;
  int64_t timeToStartReduce = 0;
  int64_t timeToFinishReduce = 0;
  float radius = 0;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("plannedPosX", &ZoneCycles::plannedPosX),
                      platform::JsonField("plannedPosZ", &ZoneCycles::plannedPosZ),
                      platform::JsonField("timeToStartReduce", &ZoneCycles::timeToStartReduce),
                      platform::JsonField("timeToFinishReduce", &ZoneCycles::timeToFinishReduce),
                      platform::JsonField("radius", &ZoneCycles::radius)};
  }
};

// One configured storm step ("ReducionData").
struct ServerDataReducing {
  int64_t waitTime = 0;    // seconds before this step's shrinking
  int64_t reduceTime = 0;  // seconds the shrinking lasts
  float radius = 0;        // target radius as a fraction of the mean map side
  float damage = 0;        // storm damage per second during this step

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("waitTime", &ServerDataReducing::waitTime),
                      platform::JsonField("reduceTime", &ServerDataReducing::reduceTime),
                      platform::JsonField("radius", &ServerDataReducing::radius),
                      platform::JsonField("damage", &ServerDataReducing::damage)};
  }
};

struct PlannedZoneReducing {
  int64_t timeStart = 0;
  int64_t timeShowStorm = 0;
  int64_t timeUfoFly = 30;
  Vector3D ufoPositionStart;
  Vector3D ufoPositionEnd;
  std::vector<ZoneCycles> zoneCycles;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("timeStart", &PlannedZoneReducing::timeStart),
                      platform::JsonField("timeShowStorm", &PlannedZoneReducing::timeShowStorm),
                      platform::JsonField("timeUfoFly", &PlannedZoneReducing::timeUfoFly),
                      platform::JsonField("ufoPositionStart", &PlannedZoneReducing::ufoPositionStart),
                      platform::JsonField("ufoPositionEnd", &PlannedZoneReducing::ufoPositionEnd),
                      platform::JsonField("zoneCycles", &PlannedZoneReducing::zoneCycles)};
  }

  std::string ToJson() const;
  // Empty or unparsable text, non-finite numbers or negative radii: no plan. A plan without
  // circles gets the closing all-zero circle, so the storm still has an end.
  static std::optional<PlannedZoneReducing> Parse(std::string_view text);
};

// The configured steps; an empty or unparsable list gives the one default step (a plan
// needs at least one), and each step's numbers are kept in range.
std::vector<ServerDataReducing> ParseReducionData(std::string_view text);
ServerDataReducing DefaultReducingStep();

}  // namespace BattleRoyale
