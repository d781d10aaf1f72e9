#pragma once
// The hub of the object layer: the loaded scenes and their root objects, the per-frame call
// lists, the start queue and the destroy queue. The frame loop calls the Run* phases; the
// scene manager creates and unloads scenes here; GameObject and Component report their
// changes. Reset() empties the world (one empty active scene remains) for tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Hook.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"

namespace platform {

class Component;
class GameObject;
class Object;
class Transform;

class World {
 public:
  // ---- scenes ----
  static Scene CreateScene(std::string name, int buildIndex);
  // Destroys the scene's objects now (OnDisable, OnDestroy) and forgets the scene. The active
  // scene moves to the first other loaded scene.
  static void UnloadScene(Scene scene);
  static Scene ActiveScene();
  static bool SetActiveScene(Scene scene);  // false for an invalid scene
  static std::vector<Scene> LoadedScenes();  // in load order, without the kept scene
  // The scene of objects kept across loads ("DontDestroyOnLoad"); made on first use.
  static Scene KeptScene();
  // Root objects of every loaded scene in load order, then of the kept scene.
  static std::vector<GameObject*> AllRoots();
  // While a scene is built, new objects go to it rather than to the active scene.
  static void SetBuildTarget(Scene scene);
  static void ClearBuildTarget();

  // Objects created while activation is held stay inactive (no Awake) until the last
  // release, so a whole build exists before any of it wakes, as a loaded scene or prefab does.
  static void HoldActivation();
  static void ReleaseActivation();

  // ---- frame phases (Engine) ----
  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestroys();  // due delayed destroys, then the deferred ones
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);
  static void SetInFrame(bool inFrame);
  static bool InFrame();  // true while the frame loop runs a frame

  static void Reset();

  // ---- object layer internals ----
  static GameObject* CreateObject(std::string name);
  static void QueueDestroy(Object* object, float delaySeconds);
  static void DestroyNow(Object* object);
  static void KeepAcrossLoads(Object* object);
  static void ComponentAttached(Component& component);
  static void EnabledChanged(Component& component);
  static void RefreshActivation(GameObject& object);
  static void MoveToScene(GameObject& object, int sceneHandle);
  static void Forget(Component& component);  // off every list; from ~Component
  static void HookMissing(Component& component, Hook hook);
  static std::vector<std::unique_ptr<GameObject>>* RootsOf(int sceneHandle);
  struct SceneInfo {
    std::string name;
    int buildIndex;
  };
  static const SceneInfo* FindScene(int sceneHandle);  // loaded scenes only
  // Also remembers unloaded scenes, so a handle in an unload notification still has a name.
  static const SceneInfo* SceneInfoOf(int sceneHandle);
  // Takes an object out of its parent's children or its scene's roots.
  static std::unique_ptr<GameObject> Detach(GameObject& object);
  static void AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle);
  // Something of the object's tree changed (TreeGeneration): a component, a name, a place.
  static void TreeChanged(const GameObject& object);
  // A copy of `original` and its subtree (named as the original), under `parent` if given.
  static GameObject* CloneTree(const GameObject& original, Transform* parent);

 private:
  friend class Transform;
  static void CollectActivation(GameObject& object, std::vector<Ref<GameObject>>& changed);
  static void DeliverActivation(const std::vector<Ref<GameObject>>& changed);
  static void Awaken(Component& component);
  static void SyncEnabled(Component& component);
  static void SyncLists(Component& component);
  static void DisableForDestroy(GameObject& object);
  static void DeliverOnDestroy(GameObject& object);
  static void DisableForDestroy(Component& component);
  static void DeliverOnDestroy(Component& component);
  static void SetSceneHandle(GameObject& object, int sceneHandle);
  static std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject& object);
};

}  // namespace platform
