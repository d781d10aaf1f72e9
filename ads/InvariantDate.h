#pragma once
// Dates as the invariant culture writes its general form ("12/18/2026 14:05:09"): the one text
// form of the dates these counters keep, whatever the device's culture. An unreadable text reads
// as nothing.
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace InvariantDate {
std::string Format(const DateTime& date);
std::optional<DateTime> Parse(std::string_view text);
// Midnight of the device's local date today.
DateTime LocalToday();
}  // namespace InvariantDate
