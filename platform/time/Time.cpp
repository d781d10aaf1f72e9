/*
 * Keeps a single clock state that the frame loop advances and the getters read. BeginFrame turns a
 * clock reading into the real and scaled deltas and pays the scaled one into an accumulator.
 * BeginFixedStep, called after it until it returns false, draws the accumulator down one fixed
 * step at a time. While a step is open, the delta and game time getters switch to the fixed
 * values; EndFixedSteps closes it for a loop that stops sooner.
 */
#include "platform/time/Time.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {
namespace {

struct TimeState {
  std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
  // Members initialise in declaration order, so the clock must stay declared above this reading.
  double startReal = clock->Now();
  double lastFrameReal = startReal;
  double unscaledTime = 0;
  double unscaledDelta = 0;
  double gameTime = 0;
  double delta = 0;
  double fixedTime = 0;
  double accumulator = 0;
  float timeScale = 1;
  float fixedDelta = 0.02f;
  float maximumDelta = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::DeltaTime() {
  const auto& s = State();
  return s.inFixedStep ? s.fixedDelta : static_cast<float>(s.delta);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDelta); }
float Time::GameTime() { return static_cast<float>(GameTimeAsDouble()); }
double Time::GameTimeAsDouble() {
  const auto& s = State();
  return s.inFixedStep ? s.fixedTime : s.gameTime;
}
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
double Time::RealtimeSinceStartupAsDouble() {
  const auto& s = State();
  return std::max(0.0, s.clock->Now() - s.startReal);
}

float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.0f && scale <= 100.0f)) {
    Log::Warning("Time scale {} is outside 0..100; clamped", scale);
    scale = scale > 100.0f ? 100.0f : 0.0f;  // NaN and negatives freeze
  }
  State().timeScale = scale;
}

float Time::FixedDeltaTime() { return State().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated test so that NaN, which fails every comparison, is rejected too.
  if (!(seconds > 0.0f)) {
    Log::Warning("Fixed delta time {} ignored: it must be positive", seconds);
    return;
  }
  State().fixedDelta = seconds;
}
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
bool Time::InFixedTimeStep() { return State().inFixedStep; }

float Time::MaximumDeltaTime() { return State().maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Log::Warning("Maximum delta time {} ignored: it must be positive", seconds);
    return;
  }
  State().maximumDelta = seconds;
}

int64_t Time::FrameCount() { return State().frameCount; }

void Time::SetClock(std::shared_ptr<Clock> clock) {
  auto& s = State();
  if (!clock) clock = std::make_shared<SteadyClock>();
  s.clock = std::move(clock);
  // Real time continues from where it stood, read from the new source.
  const double now = s.clock->Now();
  // If 12 s had passed and the new clock reads 3, the start becomes -9, so real time still reads
  // 12. Moving lastFrameReal as well keeps the gap between the two clocks out of the next delta.
  s.startReal = now - s.unscaledTime;
  s.lastFrameReal = now;
}
Clock& Time::GetClock() { return *State().clock; }

void Time::BeginFrame() {
  auto& s = State();
  const double now = s.clock->Now();
  const double elapsed = std::max(0.0, now - s.lastFrameReal);
  s.lastFrameReal = now;
  s.unscaledDelta = elapsed;
  s.unscaledTime = std::max(s.unscaledTime, now - s.startReal);
  // The cap applies to real seconds, before the scale: a 0.5 s hitch at scale 0.5 adds 0.3333 *
  // 0.5, about 0.167 s.
  s.delta = std::min<double>(elapsed, s.maximumDelta) * s.timeScale;
  s.gameTime += s.delta;
  s.accumulator += s.delta;
  ++s.frameCount;
}

bool Time::BeginFixedStep() {
  auto& s = State();
  // A small tolerance so that steps summing to an exact multiple are not lost to rounding.
  if (s.accumulator + 1e-9 < s.fixedDelta) {
    s.inFixedStep = false;
    return false;
  }
  // The tolerance admits an accumulator slightly below the step, so the remainder is held at 0.
  // With a step of 0.02, a frame adding 0.05 runs two steps and carries about 0.01 over.
  s.accumulator = std::max(0.0, s.accumulator - s.fixedDelta);
  s.fixedTime += s.fixedDelta;
  s.inFixedStep = true;
  return true;
}

void Time::EndFixedSteps() { State().inFixedStep = false; }

void Time::Reset() { State() = TimeState{}; }

}  // namespace platform
