// The scene's walkable geometry: every enabled, solid collider without a rigid body (the
// static world) as triangles in world space; characters (an object under a character
// controller or a nav agent) are no floor, whatever their hit boxes. Boxes give their twelve faces wound outward, so
// that a top face is a floor; meshes give their own triangles with their own winding.
#include <array>

#include <glm/mat4x4.hpp>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"

namespace platform {
namespace {

void AddBox(const BoxCollider& box, NavGeometry& out) {
  const glm::mat4 frame = box.ShapeToWorld();
  const glm::vec3 half = box.WorldSize() * 0.5f;
  const int base = static_cast<int>(out.vertices.size());
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    out.vertices.emplace_back(frame * glm::vec4(corner, 1.0f));
  }
  // Corner bits: 1 = +x, 2 = +y, 4 = +z. Each face counter-clockwise seen from outside.
  static constexpr std::array<int, 36> kFaces{
      2, 6, 7, 2, 7, 3,  // top (+y)
      0, 1, 5, 0, 5, 4,  // bottom (-y)
      1, 3, 7, 1, 7, 5,  // +x
      0, 4, 6, 0, 6, 2,  // -x
      4, 5, 7, 4, 7, 6,  // +z
      0, 2, 3, 0, 3, 1,  // -z
  };
  for (int index : kFaces) out.indices.push_back(base + index);
}

void AddMesh(const MeshCollider& mesh, NavGeometry& out) {
  const glm::mat4 frame = mesh.ShapeToWorld();
  const glm::vec3 scale = mesh.GetTransform().LossyScale();
  const int base = static_cast<int>(out.vertices.size());
  for (const glm::vec3& vertex : mesh.Vertices()) out.vertices.emplace_back(frame * glm::vec4(vertex * scale, 1.0f));
  const std::vector<uint32_t>& indices = mesh.Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) out.indices.push_back(base + static_cast<int>(indices[i + k]));
  }
}

}  // namespace

NavGeometry NavMesh::SceneGeometry(Scene scene) {
  NavGeometry geometry;
  if (!scene.IsValid()) return geometry;
  for (GameObject* root : scene.GetRootGameObjects()) {
    if (root->GetComponent<CharacterController>() || root->GetComponent<NavMeshAgent>()) continue;
    for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
      if (!collider->Enabled() || collider->IsTrigger() || collider->AttachedRigidbody()) continue;
      if (collider->Shape() == ColliderShape::Box) AddBox(static_cast<const BoxCollider&>(*collider), geometry);
      if (collider->Shape() == ColliderShape::Mesh) AddMesh(static_cast<const MeshCollider&>(*collider), geometry);
    }
  }
  return geometry;
}

}  // namespace platform
