#include "core/QuelYielders.h"

#include <unordered_map>

namespace {

template <typename Wait>
class WaitTable {
 public:
  explicit WaitTable(size_t capacity) { waits_.reserve(capacity); }

  // Map nodes never move, so the reference stays good while the table lives.
  const Wait& Get(float seconds) { return waits_.try_emplace(seconds, seconds).first->second; }
  void Clear() { waits_.clear(); }

 private:
  std::unordered_map<float, Wait> waits_;
};

WaitTable<platform::WaitForSeconds>& TimeIntervals() {
  static WaitTable<platform::WaitForSeconds> table(100);
  return table;
}

WaitTable<platform::WaitForSecondsRealtime>& RealtimeIntervals() {
  static WaitTable<platform::WaitForSecondsRealtime> table(5);
  return table;
}

}  // namespace

const platform::WaitForSeconds& QuelYielders::WaitForSeconds(float seconds) { return TimeIntervals().Get(seconds); }

const platform::WaitForSecondsRealtime& QuelYielders::WaitForSecondsRealTime(float seconds) {
  return RealtimeIntervals().Get(seconds);
}

const platform::WaitForEndOfFrame& QuelYielders::EndOfFrame() {
  static const platform::WaitForEndOfFrame endOfFrame;
  return endOfFrame;
}

const platform::WaitForFixedUpdate& QuelYielders::FixedStep() {
  static const platform::WaitForFixedUpdate fixedStep;
  return fixedStep;
}

void QuelYielders::ResetForTests() {
  // Safe while tasks wait: a task copies the duration when it yields, never the object.
  TimeIntervals().Clear();
  RealtimeIntervals().Clear();
}
