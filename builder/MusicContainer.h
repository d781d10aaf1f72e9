#pragma once
// The music of the scene. Stand-in: no container exists yet; tracks asked for are recorded.
#include <string>

#include "core/ServiceCallLog.h"

class MusicContainer {
 public:
  static inline bool IsReady = false;  // a container has been created
  static MusicContainer* Instance() { return nullptr; }
  void PlayTrack(const std::string& trackName) { ServiceCallLog::Record("MusicContainer.PlayTrack", trackName); }

  static void ResetForTests() { IsReady = false; }
};
