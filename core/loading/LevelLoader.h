#pragma once
// The one entry through which the client changes scenes. Every load is asynchronous and
// replaces the open scene. The garage is always reached through the light "Loading" scene
// (the heavy garage loads behind the loading screen, activated at 90 %); a garage load asked
// for while one runs waits for it. The routes are frame-stepped tasks; the garage route is
// hosted by DateManager, so it survives the scene changes it makes. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "core/EventHandler.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/task/Task.h"

class LevelLoader {
 public:
  LevelLoader() = delete;

  // Raised when a scene change starts: before the load on the plain and guarded routes,
  // after the "Loading" scene's load has been started on the garage route. May be empty.
  static inline EventHandler<> onLevelChanging{EventStart::Empty};

  // "GaragePlayer" takes the garage route; any other name is loaded at once, not held back
  // by a running garage load. In a room, the realtime message queue is held from here to the
  // end of the new scene's first frame: remote objects and calls then find the scene they
  // belong to (its pools, its views) instead of the one being torn down.
  static void LoadLevel(std::string_view sceneName);
  // The scene registered under that build index (the developer console uses 3).
  static void LoadLevel(int buildIndex);
  // A load that waits for a running garage or guarded load and holds the next ones back
  // until it has ended; the caller runs the task.
  static platform::Task BundleLoading(std::string sceneName);

  // The load started last; callers read its progress. Null before the first load.
  static const std::shared_ptr<platform::AsyncOperation>& CurrentLevelLoad() { return _currentLevelLoad; }
  // A garage or guarded load is running.
  static bool IsLoading() { return _isLoading; }

  static void ResetForTests();

 private:
  static platform::Task LoadGarage();
  static void HoldMessagesDuring(std::shared_ptr<platform::AsyncOperation> load);
  static platform::Task ReleaseMessagesAfter(std::shared_ptr<platform::AsyncOperation> load, int hold);
  static void RaiseLevelChanging();

  static inline std::shared_ptr<platform::AsyncOperation> _currentLevelLoad;
  static inline bool _isLoading = false;
  // The hold of the latest load; only that one's end lets the messages run again.
  static inline int _messageHold = 0;
};
