/*
 * Writes a date as zero-padded month/day/year with a 24-hour time and reads the same form back,
 * giving nullopt for text that doesn't fit.
 */
#include "ads/InvariantDate.h"

#include <ctime>

#include <fmt/format.h>

namespace InvariantDate {

std::string Format(const DateTime& date) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                     date.Minute(), date.Second());
}

std::optional<DateTime> Parse(std::string_view text) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // sscanf needs a terminating null, which a string_view doesn't promise.
  const std::string copy(text);
  // The last %c catches trailing text: "1/2/2026 3:04:05" reads 6 values, the same with an "x"
  // after it reads 7, and a missing part leaves fewer than 6.
  const int read = std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &tail);
  if (read != 6) return std::nullopt;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const DateTime date(year, month, day, hour, minute, second);
  if (date.Day() != day) return std::nullopt;  // 31 April and the like
  return date;
}

DateTime LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace InvariantDate
