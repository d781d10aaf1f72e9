#pragma once
// A calendar date and time of day with no time zone, in ticks of 100 ns since 0001-01-01
// 00:00:00, from 0001-01-01 to 9999-12-31 23:59:59.9999999. Server time and every date
// of the game rules are held in it. Arithmetic that would leave the range is clamped to
// its ends, never wrapped.
#include <cstdint>

#include "core/TimeSpan.h"

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

  constexpr DateTime() = default;  // 0001-01-01 00:00:00, the default date-time
  // Gives the default date-time when a part is out of its calendar range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime FromTicks(int64_t ticks);  // clamped to the range
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return FromTicks(MaxTicks); }
  static bool IsValid(int year, int month, int day, int hour, int minute, int second);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

  int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  auto operator<=>(const DateTime&) const = default;

 private:
  struct Civil {
    int year, month, day, dayOfYear;
  };
  Civil ToCivil() const;

  int64_t ticks_ = 0;
};
