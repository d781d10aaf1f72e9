#pragma once
// Scenes by name and build index. Owns the registry of scene builders and the queue of
// loads; the world (object/World.h) owns the loaded scenes' objects. The client registers
// every scene at start; game code loads, unloads and listens; the frame loop calls Update()
// at frame start and EndOfFrame() after the deferred destroys.
// Promises: a single-mode load destroys every object of the loaded scenes except those kept
// with DontDestroyOnLoad; a scene's objects all exist before any of them wakes; an async load
// takes at least one frame and, with activation held, waits at 0.9; a load asked for during
// a frame (or during a scene build) is applied at the end of that frame, so that no caller is
// destroyed under its own feet; an unknown scene is logged and fails. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Scene.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Signal.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene& scene)>;

  // A name registered again replaces the earlier builder.
  static void RegisterScene(std::string name, int buildIndex, Builder build);
  static bool IsRegistered(std::string_view name);
  static int SceneCountInBuildSettings();

  // False (and an error in the log) for a scene that is not registered.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Never null: an unknown scene gives an operation that is done and Failed().
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // The last loaded scene cannot be unloaded (logged, false / failed).
  static bool UnloadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(std::string_view name);  // invalid Scene when not loaded
  static Scene GetSceneByBuildIndex(int buildIndex);
  static Scene GetSceneAt(int index);  // among loaded scenes; invalid out of range
  static int SceneCount();

  static Signal<Scene, LoadSceneMode>& SceneLoaded();
  static Signal<Scene>& SceneUnloaded();
  static Signal<Scene, Scene>& ActiveSceneChanged();  // (previous, new)

  // Frame loop.
  static void Update();
  static void EndOfFrame();

  // Forgets registrations, queued loads and listeners (the world's scenes are World's).
  static void Reset();
};

}  // namespace platform
