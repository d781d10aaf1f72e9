/*
 * Keeps the loaded scenes, the ownership of root objects and the destroy queues behind static
 * functions that share one state object. Scenes are named by integer handles that are looked up on
 * use, with 0 meaning none. A new object starts as a root of some scene; destroying it disables
 * it, delivers OnDestroy, takes it out of its owner list and only then frees it. Callbacks can
 * re-enter these functions, so queues are swapped out before they are worked through and survival
 * is checked after a callback. Detach and AttachRoot together move a root between scenes and keep
 * siblingIndex_ equal to its place in the list.
 */
#include "platform/object/World.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/log/Log.h"
#include "platform/object/WorldState.h"
#include "platform/time/Time.h"

namespace platform {

// The state is made on first use and never deleted, so code that still runs during static
// destruction can reach it.
WorldState& TheWorld() {
  static auto* state = new WorldState;
  return *state;
}

// Also finds a scene that is being unloaded: OwnerList needs its roots while they are destroyed.
// The kept scene is not in w.scenes and is compared separately. The pointer survives growth of the
// vector, since the scenes are held by unique_ptr, but not an unload.
SceneData* FindSceneData(int handle) {
  if (handle == 0) return nullptr;
  auto& w = TheWorld();
  for (auto& scene : w.scenes) {
    if (scene->handle == handle) return scene.get();
  }
  if (w.kept && w.kept->handle == handle) return w.kept.get();
  return nullptr;
}

namespace {

// Leaves out a scene in teardown, so an object created from an OnDestroy there lands in another
// scene.
SceneData* UsableScene(int handle) {
  SceneData* scene = FindSceneData(handle);
  return scene && !scene->unloading ? scene : nullptr;
}

// Where a new object goes: the scene being built, else the active one, else any loaded one.
SceneData& CreationScene() {
  auto& w = TheWorld();
  if (SceneData* scene = UsableScene(w.buildTarget)) return *scene;
  if (SceneData* scene = UsableScene(w.activeHandle)) return *scene;
  for (auto& scene : w.scenes) {
    if (!scene->unloading) return *scene;
  }
  // Reached only when no scene is usable, so CreateScene also makes this one active.
  return *FindSceneData(World::CreateScene("Untitled", -1).Handle());
}

GameObject* AsGameObject(Object* object) { return dynamic_cast<GameObject*>(object); }

}  // namespace

// Handles only count up, so a stale one does not start to name a newer scene.
Scene World::CreateScene(std::string name, int buildIndex) {
  auto& w = TheWorld();
  auto scene = std::make_unique<SceneData>();
  scene->handle = w.nextHandle++;
  scene->info = {std::move(name), buildIndex};
  const int handle = scene->handle;
  w.scenes.push_back(std::move(scene));
  // Takes over only if the active scene is gone or unloading. A scene created from a callback
  // while the active one unloads becomes active here, and UnloadScene then leaves it so.
  if (!UsableScene(w.activeHandle)) w.activeHandle = handle;
  return Scene(handle);
}

void World::UnloadScene(Scene sceneHandle) {
  auto& w = TheWorld();
  SceneData* scene = FindSceneData(sceneHandle.Handle());
  if (!scene || scene->unloading) return;
  // Set before any callback runs: a nested unload of the same scene returns above, and new objects
  // are steered elsewhere.
  scene->unloading = true;
  while (!scene->roots.empty()) DestroyNow(scene->roots.back().get());
  // Copied because the reset or erase below frees the SceneData. The info is saved first too, for
  // SceneInfoOf.
  const int handle = scene->handle;
  w.unloaded[handle] = scene->info;
  if (w.kept && w.kept->handle == handle) {
    w.kept.reset();
  } else {
    std::erase_if(w.scenes, [handle](const auto& s) { return s->handle == handle; });
  }
  // With scenes 1, 2 and 3 loaded and 1 active, unloading 1 makes 2 active. Without any left the
  // handle becomes 0.
  if (w.activeHandle == handle) w.activeHandle = w.scenes.empty() ? 0 : w.scenes.front()->handle;
  if (w.buildTarget == handle) w.buildTarget = 0;
}

Scene World::ActiveScene() { return Scene(TheWorld().activeHandle); }

// Besides invalid and unloading scenes, the kept scene is refused.
bool World::SetActiveScene(Scene scene) {
  SceneData* data = UsableScene(scene.Handle());
  auto& w = TheWorld();
  if (!data || (w.kept && data == w.kept.get())) return false;
  w.activeHandle = data->handle;
  return true;
}

std::vector<Scene> World::LoadedScenes() {
  std::vector<Scene> result;
  for (const auto& scene : TheWorld().scenes) result.emplace_back(scene->handle);
  return result;
}

// After the kept scene was unloaded, the next call makes a new one under a new handle.
Scene World::KeptScene() {
  auto& w = TheWorld();
  if (!w.kept) {
    w.kept = std::make_unique<SceneData>();
    w.kept->handle = w.nextHandle++;
    w.kept->info = {"DontDestroyOnLoad", -1};
  }
  return Scene(w.kept->handle);
}

std::vector<GameObject*> World::AllRoots() {
  auto& w = TheWorld();
  std::vector<GameObject*> roots;
  auto add = [&roots](const SceneData& scene) {
    for (const auto& root : scene.roots) roots.push_back(root.get());
  };
  for (const auto& scene : w.scenes) add(*scene);
  if (w.kept) add(*w.kept);
  return roots;
}

void World::SetBuildTarget(Scene scene) { TheWorld().buildTarget = scene.Handle(); }
void World::ClearBuildTarget() { TheWorld().buildTarget = 0; }

void World::HoldActivation() { ++TheWorld().holds; }

void World::ReleaseActivation() {
  auto& w = TheWorld();
  // Holds nest: with two holds the first release only counts down to 1. A release without a hold
  // does nothing.
  if (w.holds == 0 || --w.holds > 0) return;
  std::vector<Ref<GameObject>> held, changed;
  held.swap(w.held);
  // Flags are settled for all held objects before any call is delivered. The order of parent and
  // child does not matter: a child met first stays inactive under its inactive parent, and the
  // parent's turn then collects it.
  for (auto& ref : held) {
    if (GameObject* object = ref.Get()) {
      object->held_ = false;
      CollectActivation(*object, changed);
    }
  }
  DeliverActivation(changed);
}

void World::SetInFrame(bool inFrame) { TheWorld().inFrame = inFrame; }
bool World::InFrame() { return TheWorld().inFrame; }

void World::Reset() {
  auto& w = TheWorld();
  w.holds = 0;
  w.held.clear();
  // LoadedScenes returns a copy, so the erasing in UnloadScene does not disturb the loop. Hooks
  // and queues are cleared after the unloads, because OnDestroy calls may have added to them.
  for (Scene scene : LoadedScenes()) UnloadScene(scene);
  if (w.kept) UnloadScene(Scene(w.kept->handle));
  for (auto& list : w.hooks) list.Clear();
  w.destroyQueue.clear();
  w.delayed.clear();
  w.buildTarget = 0;
  w.inFrame = false;
  w.unloaded.clear();
  CreateScene("Untitled", -1);
}

GameObject* World::CreateObject(std::string name) {
  auto& w = TheWorld();
  SceneData& scene = CreationScene();
  auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
  GameObject* raw = object.get();
  raw->sceneHandle_ = scene.handle;
  raw->transform_->siblingIndex_ = static_cast<int>(scene.roots.size());
  scene.roots.push_back(std::move(object));
  // Held objects are remembered by Ref, so one destroyed before the release is simply skipped
  // there.
  if (w.holds > 0) {
    raw->held_ = true;
    w.held.emplace_back(raw);
  }
  raw->activeInHierarchy_ = raw->activeSelf_ && !raw->held_;
  raw->treeGeneration_ = ++w.treeGeneration;
  return raw;
}

// Only a positive, finite delay goes to the heap; zero, negative and non-finite values join the
// queue for the next RunDestroys.
void World::QueueDestroy(Object* object, float delaySeconds) {
  if (!object) return;
  auto& w = TheWorld();
  if (delaySeconds > 0 && std::isfinite(delaySeconds)) {
    w.delayed.push_back({Time::GameTimeAsDouble() + delaySeconds, w.delayedOrder++, Ref<Object>(object)});
    // std::greater keeps the smallest entry in front, where RunDestroys looks for the next one
    // due.
    std::push_heap(w.delayed.begin(), w.delayed.end(), std::greater<DelayedDestroy>());
    return;
  }
  // Stops a second entry in the queue. A delayed request does not set the flag, so the object can
  // still be destroyed earlier; the delayed entry then resolves to null and is ignored.
  if (object->destroyQueued_) return;
  object->destroyQueued_ = true;
  w.destroyQueue.emplace_back(object);
}

void World::RunDestroys() {
  auto& w = TheWorld();
  const double now = Time::GameTimeAsDouble();
  while (!w.delayed.empty() && w.delayed.front().due <= now + 1e-6) {  // float delays: rounding slack
    std::pop_heap(w.delayed.begin(), w.delayed.end(), std::greater<DelayedDestroy>());
    // pop_heap has moved the earliest entry to the back, so it is taken from there.
    Ref<Object> target = std::move(w.delayed.back().target);
    w.delayed.pop_back();
    QueueDestroy(target.Get(), 0);
  }
  // OnDestroy may destroy more; a few rounds take those too, the rest wait a frame.
  for (int round = 0; round < 8 && !w.destroyQueue.empty(); ++round) {
    // Destroys requested by callbacks go into the emptied queue, not into the batch being walked.
    // If A's OnDestroy queues B, B goes in the next round.
    std::vector<Ref<Object>> batch;
    batch.swap(w.destroyQueue);
    for (auto& ref : batch) DestroyNow(ref.Get());
  }
}

void World::DestroyNow(Object* object) {
  if (!object) return;
  if (GameObject* gameObject = AsGameObject(object)) {
    if (gameObject->destroying_) return;
    // A nested destroy of this object returns at the flag above, but a callback may destroy its
    // parent, which frees this object as well.
    Ref<GameObject> alive(gameObject);
    DisableForDestroy(*gameObject);
    if (alive) DeliverOnDestroy(*gameObject);
    if (!alive) return;
    std::unique_ptr<GameObject> owned = Detach(*gameObject);
    ListedTypes::Leave(*owned);  // out of the scene: no lookup finds it while it is freed
    return;  // `owned` frees the subtree
  }
  auto* component = dynamic_cast<Component*>(object);
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("A Transform cannot be destroyed; destroy its GameObject \"{}\" instead", component->Name());
    return;
  }
  if (component->destroying_) return;
  Ref<Component> alive(component);
  DisableForDestroy(*component);
  if (alive) DeliverOnDestroy(*component);
  if (!alive) return;
  auto& components = component->gameObject_->components_;
  // Searched for only after the callbacks, since they may have changed the list.
  auto it = std::find_if(components.begin(), components.end(), [component](const auto& c) { return c.get() == component; });
  if (it != components.end()) {
    // Moved out and erased first, so the destructor runs when the list is whole again.
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    ListedTypes::Leave(*owned);  // off its object: no lookup finds it while it is freed
    // Here only: a component freed with its object leaves a tree that Detach has stamped.
    TreeChanged(*component->gameObject_);
  }
}

// A component stands for its GameObject; null is ignored.
void World::KeepAcrossLoads(Object* object) {
  GameObject* gameObject = AsGameObject(object);
  if (!gameObject) {
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->GetGameObject();
  }
  if (!gameObject) return;
  if (gameObject->GetTransform().Parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects; \"{}\" has a parent", gameObject->Name());
    return;
  }
  MoveToScene(*gameObject, KeptScene().Handle());
}

void World::MoveToScene(GameObject& object, int sceneHandle) {
  SceneData* target = FindSceneData(sceneHandle);
  if (!target || object.sceneHandle_ == sceneHandle || object.transform_->parent_) return;
  // Detach must come first: it finds the old root list through sceneHandle_, which AttachRoot
  // overwrites.
  AttachRoot(Detach(object), sceneHandle);
}

std::vector<std::unique_ptr<GameObject>>* World::RootsOf(int sceneHandle) {
  SceneData* scene = FindSceneData(sceneHandle);
  return scene ? &scene->roots : nullptr;
}

const World::SceneInfo* World::FindScene(int sceneHandle) {
  SceneData* scene = FindSceneData(sceneHandle);
  return scene ? &scene->info : nullptr;
}

const World::SceneInfo* World::SceneInfoOf(int sceneHandle) {
  if (const SceneInfo* info = FindScene(sceneHandle)) return info;
  auto& unloaded = TheWorld().unloaded;
  auto it = unloaded.find(sceneHandle);
  return it == unloaded.end() ? nullptr : &it->second;
}

// The generation goes up once for each object whose handle changes, so moving a root with two
// children adds 3.
void World::SetSceneHandle(GameObject& object, int sceneHandle) {
  if (object.sceneHandle_ != sceneHandle) ++TheWorld().layerOrSceneGeneration;
  object.sceneHandle_ = sceneHandle;
  for (const auto& child : object.transform_->children_) SetSceneHandle(*child, sceneHandle);
}

// For a root, its scene must still be findable. UnloadScene therefore drops the scene only after
// its roots are gone.
std::vector<std::unique_ptr<GameObject>>& World::OwnerList(GameObject& object) {
  Transform* parent = object.transform_->parent_;
  return parent ? parent->children_ : *RootsOf(object.sceneHandle_);
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  // Stamps the old tree while parent_ still leads to its top.
  TreeChanged(object);
  auto& list = OwnerList(object);
  const size_t index = static_cast<size_t>(object.transform_->siblingIndex_);
  std::unique_ptr<GameObject> owned = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  // Taking b out of a, b, c, d moves c from 2 to 1 and d from 3 to 2.
  for (size_t i = index; i < list.size(); ++i) list[i]->transform_->siblingIndex_ = static_cast<int>(i);
  object.transform_->parent_ = nullptr;
  return owned;
}

void World::AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle) {
  auto* roots = RootsOf(sceneHandle);
  // MoveToScene checks the scene beforehand, because on this return the parameter frees the
  // object.
  if (!roots) return;
  GameObject& raw = *object;
  raw.transform_->siblingIndex_ = static_cast<int>(roots->size());
  roots->push_back(std::move(object));
  SetSceneHandle(raw, sceneHandle);
  ListedTypes::HierarchyMoved();
  TreeChanged(raw);
}

// Only the top object carries the new generation, so a change costs one walk up, whatever the size
// of the tree.
void World::TreeChanged(const GameObject& object) {
  const Transform* top = object.transform_;
  while (top->parent_) top = top->parent_;
  top->GetGameObject().treeGeneration_ = ++TheWorld().treeGeneration;
}

}  // namespace platform
