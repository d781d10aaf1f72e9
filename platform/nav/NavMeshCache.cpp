// Which mesh a scene walks on. A scene made from a map file shares one mesh per file: the
// file's size and modification time are its key, so an edited file builds a new mesh. Any
// other scene gets a mesh of its own, built once.
#include <filesystem>
#include <map>
#include <string>

#include "platform/log/Log.h"
#include "platform/maps/MapLoader.h"
#include "platform/nav/NavMesh.h"
#include "platform/object/Scene.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {

struct FileMesh {
  std::filesystem::file_time_type modified;
  uintmax_t size = 0;
  std::shared_ptr<NavMesh> mesh;
};

std::map<std::string, FileMesh>& FileMeshes() {
  static std::map<std::string, FileMesh> meshes;
  return meshes;
}

std::map<int, std::shared_ptr<NavMesh>>& SceneMeshes() {
  static std::map<int, std::shared_ptr<NavMesh>> meshes;
  return meshes;
}

std::shared_ptr<NavMesh> BuildFor(Scene scene) {
  const NavGeometry geometry = NavMesh::SceneGeometry(scene);
  std::shared_ptr<NavMesh> mesh = NavMesh::Build(geometry);
  Log::Info("NavMesh: scene {}: {} triangles, {} polygons", scene.Name(), geometry.TriangleCount(),
            mesh->PolygonCount());
  return mesh;
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::ForScene(Scene scene) {
  if (!scene.IsValid()) return nullptr;
  std::map<int, std::shared_ptr<NavMesh>>& scenes = SceneMeshes();
  std::erase_if(scenes, [](const auto& entry) { return !Scene(entry.first).IsValid(); });
  if (auto found = scenes.find(scene.Handle()); found != scenes.end()) return found->second;

  std::shared_ptr<NavMesh> mesh;
  const std::string relative = MapLoader::PathOf(scene.Name());
  std::error_code error;
  const std::filesystem::path file = Resources::AssetsRoot() / relative;
  if (!relative.empty() && std::filesystem::is_regular_file(file, error)) {
    const auto modified = std::filesystem::last_write_time(file, error);
    const uintmax_t size = std::filesystem::file_size(file, error);
    FileMesh& cached = FileMeshes()[file.string()];
    if (!error && cached.mesh && cached.modified == modified && cached.size == size) {
      mesh = cached.mesh;
    } else {
      mesh = BuildFor(scene);
      if (!error) cached = FileMesh{modified, size, mesh};
    }
  } else {
    mesh = BuildFor(scene);
  }
  scenes[scene.Handle()] = mesh;
  return mesh;
}

std::shared_ptr<NavMesh> NavMesh::ForActiveScene() { return ForScene(SceneManager::GetActiveScene()); }

void NavMesh::Invalidate(Scene scene) { SceneMeshes().erase(scene.Handle()); }

void NavMesh::Reset() {
  SceneMeshes().clear();
  FileMeshes().clear();
  pathQueries_ = 0;
}

}  // namespace platform
