#include "core/DateTime.h"

#include <array>

namespace {

constexpr std::array<int, 13> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

int64_t DaysBeforeYear(int year) {
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int days = kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
  return month == 2 && IsLeapYear(year) ? days + 1 : days;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValid(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999) return;
  int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[month - 1] + day - 1;
  if (month > 2 && IsLeapYear(year)) ++days;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime result;
  result.ticks_ = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
  return result;
}

DateTime DateTime::Add(TimeSpan span) const {
  // Both operands are bounded, so only a sum beyond the range needs care.
  const int64_t delta = span.Ticks();
  if (delta > 0 && delta > MaxTicks - ticks_) return FromTicks(MaxTicks);
  if (delta < 0 && delta < -ticks_) return FromTicks(0);
  return FromTicks(ticks_ + delta);
}

DateTime DateTime::operator-(TimeSpan span) const {
  const int64_t delta = span.Ticks();
  // Negating the smallest 64-bit value would overflow; any such span goes past the end.
  if (delta == INT64_MIN) return FromTicks(MaxTicks);
  return Add(TimeSpan(-delta));
}

DateTime::Civil DateTime::ToCivil() const {
  const int64_t days = ticks_ / TimeSpan::TicksPerDay;
  // Estimate the year, then correct it by at most one either way.
  int year = static_cast<int>(days * 400 / 146097) + 1;
  while (year > 1 && DaysBeforeYear(year) > days) --year;
  while (DaysBeforeYear(year + 1) <= days) ++year;
  const int dayOfYear = static_cast<int>(days - DaysBeforeYear(year));  // 0-based
  const bool leap = IsLeapYear(year);
  int month = 1;
  while (month < 12) {
    int before = kDaysBeforeMonth[month];
    if (leap && month >= 2) ++before;
    if (dayOfYear < before) break;
    ++month;
  }
  int monthStart = kDaysBeforeMonth[month - 1];
  if (leap && month > 2) ++monthStart;
  return Civil{year, month, dayOfYear - monthStart + 1, dayOfYear + 1};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::DayOfYear() const { return ToCivil().dayOfYear; }
