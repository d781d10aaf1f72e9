#pragma once
// The user-data load: after authorization, every part the server keeps about the player is
// loaded in one fixed order (profile, inventories, loadouts, builder data, battle-royale
// data, offers and prize histories), each loader awaited before the next starts. A loader
// whose request fails leaves its part as it was and the load goes on: no step stops it, and
// the completion action is called in every case. Then the deadline checks, the tutorial
// stage (from the profile loaded first) and the VIP state start. Run by the user step of
// start-up, hosted on the DateManager, and again when the web-portal login changes the
// account. Every run starts again at the first step. Main thread only.
#include <functional>
#include <span>

#include "platform/task/Task.h"

namespace DataTransfer {

class UserInitializer {
 public:
  UserInitializer() = delete;

  struct LoadStep {
    const char* name;  // "Part.Operation", for the log and tests
    platform::Task (*run)();
  };

  // completeCallback may be empty; it is called once, after the last step.
  static platform::Task LoadData(std::function<void()> completeCallback = {});
  // The chat's own load step (set by the social module; none: the step does nothing).
  static inline std::function<platform::Task()> chatPacksLoad;
  // The loaders in the order they run.
  static std::span<const LoadStep> Steps();
};

}  // namespace DataTransfer
