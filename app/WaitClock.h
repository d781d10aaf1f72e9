#pragma once
// How long a run has waited for what plays beside it (the room service, the other processes
// of a match): game seconds, but unpaced the slower of game and wall seconds. Unpaced frames
// run game time far ahead of everything outside the process, which answers in real time: a
// wait counted in game time alone would give up on an answer still on its way.
#include <algorithm>
#include <chrono>

#include "platform/time/Time.h"

struct WaitClock {
  double game = 0;
  std::chrono::steady_clock::time_point wall{};

  // A wait starting now.
  static WaitClock Now() { return {platform::Time::GameTimeAsDouble(), std::chrono::steady_clock::now()}; }

  double Seconds(bool unpaced) const {
    return SecondsAt(platform::Time::GameTimeAsDouble(), std::chrono::steady_clock::now(), unpaced);
  }
  double SecondsAt(double gameNow, std::chrono::steady_clock::time_point wallNow, bool unpaced) const {
    const double waited = gameNow - game;
    if (!unpaced) return waited;
    return std::min(waited, std::chrono::duration<double>(wallNow - wall).count());
  }
};
