#pragma once
// A record of what the sources played: read by tests and written out by the main job.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AudioEventKind { Play, OneShot, Stop, End };

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  std::string sourceName;  // the source's object
  std::string clipName;
  float volume = 0.0f;  // effective: 0 when muted, else source volume * scale * master volume
  int frame = 0;
  double time = 0.0;  // game time
};

class AudioLog {
 public:
  static void Record(AudioEvent event);
  static const std::vector<AudioEvent>& Events();
  static std::vector<AudioEvent> EventsOf(AudioEventKind kind);
  static void Clear();

  // One line per event: "<frame> <time> <Kind> <source> <clip> <volume>".
  static std::string Describe(const AudioEvent& event);
  static const char* KindName(AudioEventKind kind);
};

}  // namespace platform
