/*
 * Hands the resource system the recipes for the builder's blocks, points, ground, walls and skies,
 * together with their icons. Register walks the catalog and the fixed lists and wraps each recipe
 * in a lambda; the helpers above it then assemble the object inside the root they are given. The
 * lambdas capture sizes, colours and numbers by value, so they do not depend on Register's local
 * variables once it has returned.
 */
#include "builder/BuilderTemplates.h"

#include <algorithm>
#include <string>

#include "builder/BindingsOnElement.h"
#include "builder/BlocksParamsData.h"
#include "builder/BuildElement.h"
#include "builder/CrossCollider.h"
#include "builder/DidArereConstants.h"
#include "builder/PanBlock.h"
#include "builder/SkyMaterialLink.h"
#include "platform/object/ChildObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Texture.h"

namespace {

// Six faces of two triangles with three corners each: 6 x 2 x 3 = 36.
constexpr int kBoxTriangleIndices = 36;  // 12 triangles
constexpr float kTerrainSize = 160.0f;
constexpr int kTerrainPieces = 2;

// Each call makes a new material, so a change to one part's material does not reach another part
// of the same colour.
std::shared_ptr<platform::Material> Coloured(const std::string& name, const glm::vec4& color) {
  auto material = std::make_shared<platform::Material>();
  material->name = name;
  material->shader = "Standard";
  material->color = color;
  return material;
}

// A box part that draws: its collider (for play, or for picking on the root) and its mesh.
void AddBody(platform::GameObject& object, const glm::vec3& size, const glm::vec4& color) {
  // The centre is lifted by half the height so that the box stands on the object's origin: a
  // height of 3 gives a centre at 1.5 and a span from 0 to 3.
  object.AddComponent<platform::BoxCollider>(size, glm::vec3(0.0f, size.y * 0.5f, 0.0f));
  object.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Coloured(object.Name(), color));
  object.AddComponent<platform::MeshFilter>(kBoxTriangleIndices);
}

// The overlap probe: a trigger a little smaller than the element, so that neighbours that
// only touch it do not count.
void AddProbe(platform::GameObject& root, const glm::vec3& size) {
  platform::GameObject* probe = platform::CreateChild(root, "CrossCollider");
  probe->SetLayer(BuildElement::kProbeLayer);
  // A slab of 2 x 0.5 x 2 gets a probe of 1.9 x 0.4 x 1.9, a gap of 0.05 on each side because the
  // centre is that of the full box. The lower bound of 0.05 keeps a very thin side from reaching
  // zero or less.
  const glm::vec3 inner = glm::max(size - glm::vec3(0.1f), glm::vec3(0.05f));
  auto* trigger = probe->AddComponent<platform::BoxCollider>(inner, glm::vec3(0.0f, size.y * 0.5f, 0.0f));
  trigger->SetIsTrigger(true);
  // Kinematic and without gravity, the probe takes part in physics but is not pushed or pulled
  // away from its element.
  auto* body = probe->AddComponent<platform::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  probe->AddComponent<CrossCollider>();
  // Starts inactive, so a fresh copy reports no overlaps until the probe is switched on.
  probe->SetActive(false);
}

// The four corners of the top face: blocks of the same footprint snap onto each other.
void AddBindings(platform::GameObject& root, const glm::vec3& size) {
  auto* magnet = root.AddComponent<BindingsOnElement>();
  Bindings top;
  // The index encodes the footprint and leaves the height out: 2 x 2 gives 22 for a full, a
  // half-height and a thin slab alike, while 1 x 1 gives 11. The cast drops fractions, so 2 x 0.5
  // gives 20. A change to this formula changes which blocks count as having the same footprint.
  top.index = static_cast<int>(size.x * 10.0f + size.z);
  const float hx = size.x * 0.5f;
  const float hz = size.z * 0.5f;
  const glm::vec3 corners[] = {{-hx, size.y, -hz}, {hx, size.y, -hz}, {hx, size.y, hz}, {-hx, size.y, hz}};
  for (int i = 0; i < 4; ++i) {
    platform::GameObject* point = platform::CreateChild(root, "Binding_" + std::to_string(i));
    point->GetTransform().SetLocalPosition(corners[i]);
    top.points.emplace_back(point);
  }
  magnet->myBindings.push_back(std::move(top));
}

// The root and its Body child carry boxes of the same size and place. BuildElement is added last,
// when the colliders, the probe and the binding points are already there.
void BuildBlock(platform::GameObject& root, const glm::vec3& size, const glm::vec4& color) {
  root.AddComponent<platform::BoxCollider>(size, glm::vec3(0.0f, size.y * 0.5f, 0.0f));
  AddBody(*platform::CreateChild(root, "Body"), size, color);
  AddProbe(root, size);
  root.AddComponent<PanBlock>();
  AddBindings(root, size);
  root.AddComponent<BuildElement>();
}

// Unlike a block, a point gets no binding corners, and its Body has no collider: the one-metre
// cube on the root is its only box besides the probe.
void BuildPoint(platform::GameObject& root, const glm::vec4& color) {
  const glm::vec3 size(1.0f, 1.0f, 1.0f);
  root.AddComponent<platform::BoxCollider>(size, glm::vec3(0.0f, 0.5f, 0.0f));
  platform::GameObject* body = platform::CreateChild(root, "Body");
  body->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Coloured(root.Name(), color));
  AddProbe(root, size);
  root.AddComponent<PanBlock>();
  root.AddComponent<BuildElement>()->isHoldingRotating = true;
}

void RegisterIcon(const std::string& key) {
  // The texture is made inside the lambda, so registering a key does not itself create an image.
  platform::Resources::RegisterTexture("building_icons/" + key, [] {
    auto icon = std::make_shared<platform::Texture>(4, 4);
    icon->Apply();
    return icon;
  });
}

}  // namespace

void BuilderTemplates::Register() {
  // Blocks: one template per catalog id a builder block may have (the catalog is read later,
  // with the game data); the size follows the id's category.
  for (const DidArere::BlocksParamsItem& item : DidArere::BlocksParamsData::Items()) {
    // Every element has its icon (the craft menu shows the in-match ones too).
    RegisterIcon(item.key);
    // An element of infinite count keeps the icon registered above but gets no block template.
    if (item.IsInfiniteCount()) continue;
    // The table has seven rows, and the clamp keeps the index inside it: category 9 uses row 6 (2
    // x 1 x 2) and category -1 uses row 0 (1 x 1 x 1).
    const float* s = BuilderTemplates::kBlockSizes[std::clamp(item.category, 0, 6)];
    const glm::vec3 size(s[0], s[1], s[2]);
    // Six shades from 0.35 to 0.85 repeat with the id. Id 8 gives 8 % 6 = 2, so the shade is 0.55
    // and the colour is 0.55, 0.5, 0.525.
    const float shade = 0.35f + 0.1f * static_cast<float>(item.id % 6);
    platform::Resources::RegisterTemplate(std::string(DidArere::Constants::PATH) + item.key,
                                          [size, shade](platform::GameObject& root) {
                                            BuildBlock(root, size, {shade, 0.5f, 0.8f - shade * 0.5f, 1.0f});
                                          });
  }
  const std::pair<const char*, glm::vec4> points[] = {{"Respawn_Red", {0.9f, 0.2f, 0.2f, 1.0f}},
                                                      {"Respawn_Blue", {0.2f, 0.4f, 0.95f, 1.0f}},
                                                      {"BonusPoint", {0.95f, 0.8f, 0.2f, 1.0f}},
                                                      {"CapturePoint", {0.6f, 0.2f, 0.8f, 1.0f}}};
  for (const auto& [name, color] : points) {
    // A copy of its own for the lambda, since the array of points ends with this function.
    const glm::vec4 tint = color;
    platform::Resources::RegisterTemplate(std::string("BuildElements/Points/") + name,
                                          [tint](platform::GameObject& root) { BuildPoint(root, tint); });
    RegisterIcon(name);
  }
  for (int n = 1; n <= kTerrainPieces; ++n) {
    const std::string number = std::to_string(n);
    const float shade = 0.25f + 0.15f * static_cast<float>(n);
    platform::Resources::RegisterTemplate("BuildElements/Terrains/Terrain_" + number, [shade](platform::GameObject& root) {
      platform::GameObject* ground = platform::CreateChild(root, "Ground");
      ground->SetLayer(8);
      // The ground box is 1 high and stands on its origin, so lowering it by 1 puts its top face
      // at height 0.
      ground->GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
      AddBody(*ground, {kTerrainSize, 1.0f, kTerrainSize}, {0.2f, shade, 0.2f, 1.0f});
    });
    platform::Resources::RegisterTemplate("BuildElements/Environments/Environment_" + number, [n](platform::GameObject& root) {
      // Low walls around the ground.
      const float edge = kTerrainSize * 0.5f;
      // Walls 0 and 1 stand at x = 80 and x = -80 and run along z; walls 2 and 3 stand at the z
      // edges and run along x. The size chosen below by i < 2 relies on this order.
      const glm::vec3 places[] = {{edge, 0, 0}, {-edge, 0, 0}, {0, 0, edge}, {0, 0, -edge}};
      for (int i = 0; i < 4; ++i) {
        platform::GameObject* wall = platform::CreateChild(root, "Wall_" + std::to_string(i));
        wall->SetLayer(8);
        wall->GetTransform().SetLocalPosition(places[i]);
        // The piece number is also the wall height: 1 for the first surroundings, 2 for the
        // second.
        const glm::vec3 size = i < 2 ? glm::vec3(1.0f, static_cast<float>(n), kTerrainSize)
                                     : glm::vec3(kTerrainSize, static_cast<float>(n), 1.0f);
        AddBody(*wall, size, {0.4f, 0.35f, 0.3f, 1.0f});
      }
    });
    platform::Resources::RegisterTemplate("BuildElements/Sky/Sky_" + number, [n](platform::GameObject& root) {
      auto* link = root.AddComponent<SkyMaterialLink>();
      link->skyMaterial = "Sky_" + std::to_string(n);
      // Sky 2 has fog and a darker, bluish ambient light; the other has no fog and a neutral grey.
      link->fogActive = n == 2;
      link->ambientColor = n == 2 ? glm::vec4(0.35f, 0.35f, 0.45f, 1.0f) : glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
    });
    for (const char* prefix : {"Terrain_", "Texture_", "Sky_", "Environment_"}) RegisterIcon(prefix + number);
  }
}

