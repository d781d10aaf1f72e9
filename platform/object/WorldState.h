#pragma once
// Internal to the object layer: the state World's functions share across its source files.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/HookList.h"
#include "platform/object/World.h"

namespace platform {

struct SceneData {
  int handle;
  World::SceneInfo info;
  std::vector<std::unique_ptr<GameObject>> roots;
  bool unloading = false;
};

struct DelayedDestroy {
  double due;
  uint64_t order;
  Ref<Object> target;
  bool operator>(const DelayedDestroy& other) const {
    return due != other.due ? due > other.due : order > other.order;
  }
};

struct WorldState {
  std::vector<std::unique_ptr<SceneData>> scenes;  // loaded, in load order
  std::unique_ptr<SceneData> kept;
  int activeHandle = 0;
  int nextHandle = 1;
  int buildTarget = 0;
  std::array<HookList, kHookCount> hooks;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<DelayedDestroy> delayed;  // a min-heap on `due`
  uint64_t delayedOrder = 0;
  int holds = 0;
  std::vector<Ref<GameObject>> held;
  bool inFrame = false;
  std::unordered_map<int, World::SceneInfo> unloaded;
};

// Never destroyed: components that die during static destruction still find it.
WorldState& TheWorld();
SceneData* FindSceneData(int handle);

}  // namespace platform
