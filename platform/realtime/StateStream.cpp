/*
 * Appends values while writing and hands them out through a cursor while reading; a read in
 * writing mode or past the end gives null.
 */
#include "platform/realtime/StateStream.h"

#include "platform/log/Log.h"

namespace platform {

void StateStream::SendNext(RealtimeValue value) {
  if (!writing_) {
    Log::Warning("Realtime: SendNext on a stream being read is ignored");
    return;
  }
  values_.push_back(std::move(value));
}

RealtimeValue StateStream::ReceiveNext() {
  if (writing_ || next_ >= values_.size()) return RealtimeValue();
  return values_[next_++];
}

}  // namespace platform
