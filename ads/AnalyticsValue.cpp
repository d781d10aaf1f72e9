/*
 * Turns stored analytics values into the text that adapters send, chosen by kind; both float
 * widths share one formatter.
 */
#include "ads/AnalyticsValue.h"

#include <cmath>

#include <fmt/format.h>

namespace {
template <typename F>
std::string GeneralText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fmt::format("{}", value);  // the shortest text that reads back, with a point
}
}  // namespace

std::string InvariantFloatText(float value) { return GeneralText(value); }

std::optional<std::string> AnalyticsValue::Delivered() const {
  switch (kind_) {
    case Kind::Int32: return std::to_string(int_);
    case Kind::Double: return GeneralText(double_);
    // The constructor widened the float to double. Narrowing it back makes 2/3 print as 0.6666667
    // instead of 0.6666666865348816.
    case Kind::Float: return GeneralText(static_cast<float>(double_));
    case Kind::Text: return text_;
    case Kind::Other: return std::nullopt;
  }
  return std::nullopt;
}
