#pragma once
// The values of one state-stream update of a networked object, written by the owner's
// serialize callback and read back, in the same order, by every other client's.
#include <cstddef>

#include "platform/realtime/RealtimeTypes.h"

namespace platform {

class StateStream {
 public:
  // A stream to write.
  StateStream() = default;
  // A received stream to read.
  explicit StateStream(RealtimeArgs values) : values_(std::move(values)), writing_(false) {}

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }

  void SendNext(RealtimeValue value);
  // The next value; null when the writer sent fewer (a reader must not trust the count).
  RealtimeValue ReceiveNext();
  bool HasNext() const { return !writing_ && next_ < values_.size(); }
  size_t Count() const { return values_.size(); }

  const RealtimeArgs& Values() const { return values_; }
  RealtimeArgs Take() { return std::move(values_); }

 private:
  RealtimeArgs values_;
  size_t next_ = 0;
  bool writing_ = true;
};

}  // namespace platform
