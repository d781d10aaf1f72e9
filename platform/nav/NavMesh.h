#pragma once
// A navigation mesh and its queries. Build() rasterises triangles (world space) into a
// walkable surface for one agent size; FindPath() gives the corners of the straight path
// between two points, each snapped to the surface. The scene's mesh (ForScene) comes from
// its colliders, through the cache of NavMeshCache.cpp. Failures give an empty mesh (logged),
// never a throw; queries on an empty mesh find nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Scene.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

struct NavMeshSettings {
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.45f;
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.3f;        // grown for large scenes, to at most kMaxCells per side
  float cellHeight = 0.2f;
  static constexpr int kMaxCells = 1200;
};

// Triangles in world space: three indices a triangle.
struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  size_t TriangleCount() const { return indices.size() / 3; }
};

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  static std::shared_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
  // The static, solid colliders of the scene as triangles (NavMeshGeometry.cpp).
  static NavGeometry SceneGeometry(Scene scene);
  // The mesh of the scene, built on the first call; a scene made from a map file (its name
  // names "maps/<name>.map" under the assets root) shares the mesh of that file while the
  // file is unchanged. Null only for an invalid scene.
  static std::shared_ptr<NavMesh> ForScene(Scene scene);
  static std::shared_ptr<NavMesh> ForActiveScene();
  // Drops the scene's mesh (its colliders changed): the next ForScene builds it again.
  static void Invalidate(Scene scene);
  // Forgets every mesh and the counters (tests, a new run).
  static void Reset();

  bool Empty() const { return polygons_ == 0; }
  int PolygonCount() const { return polygons_; }

  // The nearest point of the surface within `reach` (horizontally; twice that vertically).
  std::optional<glm::vec3> NearestPoint(const glm::vec3& point, float reach = 2.0f) const;
  // The corners of the path from start to end, the start and the last reachable point
  // included; a target off the surface or cut off from the start gives a path to the
  // nearest point that can be reached. False (no corners) when the start is off the surface.
  bool FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>* corners) const;
  // Moves along the surface from `from` toward `to`, sliding along its edges; the point
  // reached, on the surface. The start itself when it is off the surface.
  glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;

  // Path queries answered since the last Reset, by every mesh (for the benchmarks).
  static uint64_t PathQueries() { return pathQueries_; }
  // Detour's own objects, for measuring beside them.
  const dtNavMesh* Detour() const { return mesh_; }
  dtNavMeshQuery* Query() const { return query_; }

 private:
  NavMesh() = default;
  bool Nearest(const glm::vec3& point, float reach, uint32_t* polygon, glm::vec3* nearest) const;
  float SurfaceHeight(uint32_t polygon, const glm::vec3& point) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  int polygons_ = 0;
  static inline uint64_t pathQueries_ = 0;
};

}  // namespace platform
