#pragma once
// The capture-point state the master client decides and every other client displays: who
// holds the point, both teams' progress, who stands in the circle and how far the capture
// has got. Travels as the six-item argument array of "SynchronizeGame".
#include "platform/realtime/RealtimeTypes.h"

class SyncData {
 public:
  enum class PointState : int { FREE = 0, BLUE = 1, RED = 2 };
  static constexpr size_t kItems = 6;

  PointState pointState = PointState::FREE;
  float progressBlue = 0.0f;
  float progressRed = 0.0f;
  bool hasBlue = false;
  bool hasRed = false;
  float captured = 0.0f;

  void Reset() { *this = SyncData(); }
  platform::RealtimeArgs GetModeData() const;
  // Takes the state back from a message; false (nothing changed) unless it holds exactly an
  // int state of 0..2, two progress floats, two flags and a capture float, the floats in 0..1.
  bool SetModeData(const platform::RealtimeArgs& data);
  static const char* StateName(PointState state);
};
