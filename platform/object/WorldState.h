#pragma once
// Internal to the object layer: the state World's functions share across its source files.
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/HookList.h"
#include "platform/object/World.h"

namespace platform {

class ComponentIndex;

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
  // The listed types (Listed.h), a bit each; which of them a component type belongs to; and
  // the listed types each member component is in.
  std::vector<ComponentIndex*> indices;
  std::unordered_map<std::type_index, uint64_t> listedByType;
  std::unordered_map<const Component*, uint64_t> listed;
  // Counts the moves that can change the hierarchy order of existing objects.
  uint64_t hierarchyGeneration = 1;
  // Counts those moves and every component attached or destroyed (StructureGeneration.h).
  uint64_t structureGeneration = 1;
  // Counts the changes of an object's layer or scene.
  uint64_t layerOrSceneGeneration = 1;
  // Counts the changes of single trees (TreeGeneration), each of which takes a new count.
  uint64_t treeGeneration = 1;
};

// Never destroyed: components that die during static destruction still find it.
WorldState& TheWorld();
SceneData* FindSceneData(int handle);

// What the object layer reports to the listed types (Listed.cpp).
struct ListedTypes {
  static int Register(ComponentIndex& index);  // its bit, or -1 when all are taken
  static void Join(Component& component);  // attached to an object
  static void Leave(const Component& component);  // destroyed
  static void Leave(const GameObject& tree);  // out of its scene, about to be freed
  // A move that can change the order of existing objects (a parent, a sibling place, a scene).
  static void HierarchyMoved() {
    ++TheWorld().hierarchyGeneration;
    ++TheWorld().structureGeneration;
  }
  // The component's place in the order FindObjectsOfType walks, compared as a sequence.
  static void Key(const Component& component, std::vector<int>& key);
};

}  // namespace platform
