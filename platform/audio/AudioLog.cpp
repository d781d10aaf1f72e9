/*
 * Keeps the events of all sources in one process-wide list, in the order they were recorded, until
 * Clear empties it.
 */
#include "platform/audio/AudioLog.h"

#include <fmt/format.h>

namespace platform {
namespace {

// The list is built on first use, so a Record made during static initialisation already finds it.
std::vector<AudioEvent>& Store() {
  static std::vector<AudioEvent> events;
  return events;
}

}  // namespace

void AudioLog::Record(AudioEvent event) { Store().push_back(std::move(event)); }
// A live view, not a copy: a later Record may move the elements, so hold no iterators across one.
const std::vector<AudioEvent>& AudioLog::Events() { return Store(); }

std::vector<AudioEvent> AudioLog::EventsOf(AudioEventKind kind) {
  std::vector<AudioEvent> result;
  for (const auto& event : Store())
    if (event.kind == kind) result.push_back(event);
  return result;
}

void AudioLog::Clear() { Store().clear(); }

const char* AudioLog::KindName(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play: return "Play";
    case AudioEventKind::OneShot: return "OneShot";
    case AudioEventKind::Stop: return "Stop";
    case AudioEventKind::End: return "End";
  }
  return "?";
}

std::string AudioLog::Describe(const AudioEvent& event) {
  return fmt::format("{} {:.3f} {} {} {} {:.3f}", event.frame, event.time, KindName(event.kind), event.sourceName,
                     event.clipName, event.volume);
}

}  // namespace platform
