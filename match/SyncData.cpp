/*
 * Packs the capture-point state into a flat argument array and unpacks it again with each item
 * checked. GetModeData and SetModeData rely on the same item order, so a change to one needs the
 * same change to the other.
 */
#include "match/SyncData.h"

#include <cmath>

namespace {

bool Fraction(const platform::RealtimeValue& value, float& out) {
  const float* f = value.TryGet<float>();
  // NaN fails both range comparisons and would slip through them, hence the separate finiteness
  // test.
  if (!f || !std::isfinite(*f) || *f < 0.0f || *f > 1.0f) return false;
  out = *f;
  return true;
}

bool Flag(const platform::RealtimeValue& value, bool& out) {
  const bool* b = value.TryGet<bool>();
  if (!b) return false;
  out = *b;
  return true;
}

}  // namespace

platform::RealtimeArgs SyncData::GetModeData() const {
  return {platform::RealtimeValue(static_cast<int32_t>(pointState)), platform::RealtimeValue(progressBlue),
          platform::RealtimeValue(progressRed), platform::RealtimeValue(hasBlue), platform::RealtimeValue(hasRed),
          platform::RealtimeValue(captured)};
}

bool SyncData::SetModeData(const platform::RealtimeArgs& data) {
  if (data.size() != kItems) return false;
  const int32_t* state = data[0].TryGet<int32_t>();
  if (!state || *state < 0 || *state > 2) return false;
  // Decoding goes into a fresh object, so a bad item late in the array cannot leave this one half
  // updated.
  SyncData next;
  next.pointState = static_cast<PointState>(*state);
  if (!Fraction(data[1], next.progressBlue) || !Fraction(data[2], next.progressRed) || !Flag(data[3], next.hasBlue) ||
      !Flag(data[4], next.hasRed) || !Fraction(data[5], next.captured)) {
    return false;
  }
  *this = next;
  return true;
}

const char* SyncData::StateName(PointState state) {
  switch (state) {
    case PointState::FREE: return "FREE";
    case PointState::BLUE: return "BLUE";
    case PointState::RED: return "RED";
  }
  return "";
}
