/*
 * Sums frame costs into one entry per scene name, kept in first-seen order, with a remembered
 * index that spares the search while the scene stays the same.
 */
#include "app/SceneFrames.h"

#include <fmt/format.h>

void SceneFrames::Add(std::string_view scene, long long frame, double gameCpuSeconds, double playerCpuSeconds) {
  if (last_ >= scenes_.size() || scenes_[last_].scene != scene) {
    last_ = 0;
    while (last_ < scenes_.size() && scenes_[last_].scene != scene) ++last_;
    if (last_ == scenes_.size()) scenes_.push_back(SceneFrameCost{.scene = std::string(scene)});
  }
  SceneFrameCost& cost = scenes_[last_];
  ++cost.frames;
  cost.gameCpuSeconds += gameCpuSeconds;
  cost.playerCpuSeconds += playerCpuSeconds;
  // A negative heaviestFrame marks a new entry, so its first frame is taken even when it cost 0
  // seconds.
  if (const double total = gameCpuSeconds + playerCpuSeconds; cost.heaviestFrame < 0 || total > cost.heaviestCpuSeconds) {
    cost.heaviestFrame = frame;
    cost.heaviestCpuSeconds = total;
  }
}

// The pointer goes into scenes_, so a later Add that appends a scene may leave it dangling.
const SceneFrameCost* SceneFrames::Find(std::string_view scene) const {
  for (const SceneFrameCost& cost : scenes_)
    if (cost.scene == scene) return &cost;
  return nullptr;
}

void SceneFrames::Print(std::ostream& out) const {
  for (const SceneFrameCost& cost : scenes_) {
    // Not 0 here: Add creates an entry and counts its first frame in the same call.
    const double frames = static_cast<double>(cost.frames);
    out << fmt::format(
        "client: scene {}: {} frames, main-thread CPU {:.0f} us a frame (game {:.0f}, scripted player {:.0f}), "
        "heaviest frame {} ({:.2f} ms)\n",
        cost.scene, cost.frames, cost.CpuSecondsPerFrame() * 1e6, cost.gameCpuSeconds / frames * 1e6,
        cost.playerCpuSeconds / frames * 1e6, cost.heaviestFrame, cost.heaviestCpuSeconds * 1e3);
  }
}
