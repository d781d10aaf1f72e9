#pragma once
// One value of an analytics parameter table. Only 32-bit integers, 64-bit and 32-bit floats and
// texts are delivered; any other kind a builder puts in (a flag, a 64-bit integer, an absent
// value) is kept in the table and skipped by the adapters.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AnalyticsValue {
 public:
  enum class Kind { Int32, Double, Float, Text, Other };

  AnalyticsValue(int32_t value) : kind_(Kind::Int32), int_(value) {}
  AnalyticsValue(double value) : kind_(Kind::Double), double_(value) {}
  AnalyticsValue(float value) : kind_(Kind::Float), double_(value) {}
  AnalyticsValue(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
  AnalyticsValue(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
  AnalyticsValue(bool) : kind_(Kind::Other) {}
  AnalyticsValue(int64_t) : kind_(Kind::Other) {}
  AnalyticsValue(std::nullopt_t) : kind_(Kind::Other) {}

  Kind GetKind() const { return kind_; }
  // The text an adapter sends: integers in decimal, floats in the invariant general form
  // ("0.6666667", "Infinity", "NaN"), texts as they are; nothing for the other kinds.
  std::optional<std::string> Delivered() const;

 private:
  Kind kind_;
  int32_t int_ = 0;
  double double_ = 0;
  std::string text_;
};

using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// A 32-bit float in the invariant general form, as "weapon_win_rate" carries it.
std::string InvariantFloatText(float value);
