/*
 * Counts game time up, or down from cdTime when that is above zero, and formats the count or the
 * wall clock as text. Update adds the scaled time since lastTime to currentTime and derives
 * parseTime, which the getters and the formatter read. When a countdown runs out, the callback
 * object gets one message until the timer is armed again.
 */
#include "builder/Timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace {
std::string TwoDigits(long long value) {
  std::string text = std::to_string(value);
  return text.size() == 1 ? "0" + text : text;
}

std::tm LocalClock(int* millis) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  if (millis) *millis = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  // localtime_r fills the caller's struct, so no static buffer is shared between calls.
  localtime_r(&seconds, &local);
  return local;
}
}  // namespace

float Timer::Now() { return platform::Time::GameTime(); }

void Timer::StartTimer() {
  // currentTime is kept, so a start without ResetTimer carries on from the earlier count.
  isTimerRunning = true;
  doneCallback = false;
  lastTime = Now();
}

void Timer::ResetTimer() {
  // The running flag is left alone: a running timer goes on counting from zero.
  doneCallback = false;
  timeElapsed = 0.0f;
  currentTime = 0.0f;
  lastTime = Now();
}

void Timer::SetCallback(platform::GameObject* target) {
  callback = platform::Ref<platform::GameObject>(target);
  doneCallback = false;
}

void Timer::Update() {
  const float now = Now();
  timeElapsed = now - lastTime;
  if (isTimerRunning) {
    currentTime += (now - lastTime) * timeScaleFactor;
    if (cdTime > 0.0f) {
      parseTime = cdTime - currentTime;
      // The end lies strictly below zero, so a count that lands exactly on cdTime reports on a
      // later update.
      if (parseTime < 0.0f) {
        parseTime = 0.0f;
        if (!doneCallback) {
          // Set before the message goes out, so a handler that calls ResetTimer or SetCallback
          // arms the timer again without being overwritten here.
          doneCallback = true;
          if (platform::GameObject* target = callback.Get()) target->SendMessage(DoneMessage);
        }
      }
    } else {
      parseTime = currentTime;
    }
  }
  // Moved on even while stopped, so the stopped time is not added later.
  lastTime = now;
}

void Timer::UpdateParseTime() { parseTime = cdTime > 0.0f ? std::max(0.0f, cdTime - currentTime) : currentTime; }

int Timer::GetHours() {
  UpdateParseTime();
  // The fraction is cut off first: 3725.9 becomes 3725, which the three getters split into 1, 2
  // and 5.
  return aHour = static_cast<int>(parseTime) / 3600;
}

int Timer::GetMinutes() {
  UpdateParseTime();
  return aMinute = static_cast<int>(parseTime) / 60 % 60;
}

int Timer::GetSeconds() {
  UpdateParseTime();
  return aSecond = static_cast<int>(parseTime) % 60;
}

std::string Timer::Format(int returnType, const std::string& hours, const std::string& minutes, const std::string& seconds,
                          const std::string& last) {
  // With 01, 02, 05 and 50, type 2 gives "02:05", type 1 gives "02:05:50" and any other type
  // "01:02:05:50".
  if (returnType == 2) return minutes + ":" + seconds;
  if (returnType == 1) return minutes + ":" + seconds + ":" + last;
  return hours + ":" + minutes + ":" + seconds + ":" + last;
}

std::string Timer::GetFormattedTime(int returnType) {
  const long long whole = static_cast<long long>(parseTime);
  seconds = TwoDigits(whole % 60);
  minutes = TwoDigits(whole / 60 % 60);
  // The hours wrap after a day here: 90000 seconds show as "01", while GetHours gives 25.
  hour = TwoDigits(whole / 3600 % 24);
  // The last field holds hundredths: 12.5 seconds give 1250, and the remainder by 100 is "50".
  mills = TwoDigits(static_cast<long long>(std::fmod(static_cast<double>(parseTime) * 100.0, 100.0)));
  return timeString = Format(returnType, hour, minutes, seconds, mills);
}

int Timer::getClockTimeHour() { return aTime = LocalClock(nullptr).tm_hour; }
int Timer::getClockTimeMinute() { return aTime = LocalClock(nullptr).tm_min; }
int Timer::getClockTimeSeconds() { return aTime = LocalClock(nullptr).tm_sec; }

std::string Timer::GetClockFormattedTime(int returnType) {
  int millis = 0;
  const std::tm clock = LocalClock(&millis);
  std::string last = TwoDigits(millis).substr(0, 2);
  return Format(returnType, TwoDigits(clock.tm_hour), TwoDigits(clock.tm_min), TwoDigits(clock.tm_sec), last);
}
