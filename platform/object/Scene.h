#pragma once
// A handle to a loaded scene, as the engine's scene value: cheap to copy, invalid once the
// scene is unloaded. Loading and unloading are SceneManager's; the world keeps the objects.
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const { return handle_; }
  bool IsValid() const;   // still loaded
  bool IsLoaded() const { return IsValid(); }
  // Still known after the scene is unloaded; "" and -1 for a handle never loaded.
  std::string Name() const;
  int BuildIndex() const;
  int RootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  // A new root object of this scene.
  GameObject* CreateGameObject(std::string name) const;

  bool operator==(const Scene& other) const = default;

 private:
  int handle_ = 0;
};

}  // namespace platform
