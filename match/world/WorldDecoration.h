#pragma once
// The dressing of a map around the player: small details (grass tufts, stones) scattered on
// free ground near the moving player from a pool and recycled once left behind, flat
// billboard trees turned toward the player a few a frame, and the sky sphere kept just inside
// the camera's far clip. Nothing of it is sent; every client dresses what it sees. The map
// marks them: an object carrying the named value "decoration" with the component's name.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
class Texture;
class Transform;
struct RaycastHit;
}  // namespace platform

class RuntimeDetailGenerator : public platform::Component {
 public:
  enum class TypeOjects : int32_t { ObjectsByLayer = 0, SelectedObjects = 1 };
  // The layer of the ground the clearing image covers.
  static constexpr int kImageGroundLayer = 9;
  static constexpr int kChecksPerFrame = 10;

  struct DetailObject {
    platform::Ref<platform::GameObject> go;
    glm::vec3 pos{0.0f};  // x, 0, z
  };

  std::shared_ptr<const platform::Texture> texture;  // the clearing image
  uint32_t layers = 1u;                              // what the placement rays hit
  glm::vec4 placeColor{0.0f, 1.0f, 0.0f, 1.0f};
  std::vector<std::string> sourceDetails;  // the detail templates
  float radius = 30.0f;
  float density = 10.0f;
  int startCount = 100;
  float offsetY = -0.1f;
  TypeOjects typeOjects = TypeOjects::ObjectsByLayer;
  std::vector<std::string> objectsName;
  std::vector<platform::Ref<platform::GameObject>> objects;
  int texWidth = 512;
  int texHeight = 512;
  platform::Ref<platform::Transform> parentGO;
  std::vector<DetailObject> arrayObjectsActive;
  std::vector<DetailObject> arrayObjectsDisactive;
  std::vector<uint8_t> pixels;
  glm::vec3 lastPos{0.0f};
  bool playerInAir = true;
  float timer = -1.0f;
  float timeStart = 2.0f;

  // The current player's transform, or none.
  static platform::Transform* player();
  void ReadClearingImage();
  // The image colour at a pixel, each channel byte / 256.
  glm::vec4 GetColor(float x, float y) const;
  bool CompareColor(const glm::vec4& color) const;
  void Raycast(const glm::vec3& point);
  void CreateDetailObject(const platform::RaycastHit& hit);
  void Disable(size_t activeIndex);
  void FindRandomPointOnCircle();
  void TestPlayerInAir();
  bool StartPhaseRuns() const { return setupRuns_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Task SetupStartObjects();
  platform::Task CheckDistance();
  bool setupRuns_ = false;
};

class BillboardController : public platform::Component {
 public:
  static constexpr size_t kTurnsPerFrame = 25;

  platform::Ref<platform::Transform> parentLods;
  std::vector<platform::Ref<platform::Transform>> billboards;

  // Turns the billboard about its own vertical so that its forward faces the target.
  static void Rotate(const glm::vec3& target, platform::Transform& billboard);

 protected:
  void Start() override;

 private:
  platform::Task Action();
  size_t next_ = 0;
};

class SkyResize : public platform::Component {
 public:
  float standartRadius = 500.0f;
  float offset = 0.0f;

 protected:
  void Update() override;
};

// Prepares a map's trees for streaming: the loose trees are grouped by distance, each group
// gets low-detail copies of its trees (from the templates named like the tree plus a
// five-character suffix such as "_LOD1") and becomes a sector object whose substitute, shown
// while the group is off, is its low-detail group. Run once while the map is built.
class PlantLods : public platform::Component {
 public:
  std::vector<std::string> trees;  // the low-detail templates
  std::string pathLods;            // named in the log only
  platform::Ref<platform::Transform> parentTrees;
  platform::Ref<platform::Transform> newParentTrees;
  platform::Ref<platform::Transform> parentLods;
  float distantionSort = 30.0f;
  int lodLevel = 2;  // the groups' vision range in sectors

  void SortTrees();
  void GreateLODS();
  // The child of `parent` of that name, made at `position` when there is none.
  static platform::Transform* GetParentOrCreate(platform::Transform& parent, const std::string& name,
                                                const glm::vec3& position);
  void AddSectorObject();
};

// Fills a map with grass once while it is built: a grid of rays straight down over the map,
// a tuft wherever a ray meets the ground where the clearing image shows the place colour.
class GrassCreator : public platform::Component {
 public:
  std::shared_ptr<const platform::Texture> tex;  // the clearing image
  float cellSize = 100.0f;
  float mapWidth = 1100.0f;
  float mapLengh = 1100.0f;
  int texWidth = 512;
  int texHeight = 512;
  uint32_t layers = 1u;
  glm::vec4 placeColor{0.0f, 1.0f, 0.0f, 1.0f};
  std::vector<std::string> go;  // the grass templates
  platform::Ref<platform::Transform> parentGO;
  glm::vec2 pixelUV{0.0f};
  std::vector<uint8_t> pixels;
  int index = 0;  // grass placed by the last run
  // Sows once the scene's ground stands (at the tool's start), as a map's tool does.
  bool sowOnStart = false;

  void StartRaycast();
  void ReadClearingImage();
  void Raycast(const glm::vec3& point);
  glm::vec4 GetColor() const;  // at pixelUV
  bool CompareColor(const glm::vec4& color) const;
  void InstantiateGO(const platform::RaycastHit& hit);
  // Every grass at once.
  void Delete();
  // The grass a hundred a frame.
  platform::Task DeleteAll();

 protected:
  void Start() override;
};

namespace WorldDecoration {
// The detail templates the generators of the maps scatter, and the trees' low-detail ones.
void RegisterTemplates();
// Puts the decoration on the objects of the loaded maps that are marked for it; returns how
// many it dressed.
int Attach();
}  // namespace WorldDecoration
