/*
 * Swaps the map's terrain, surroundings, sky and ground material for pieces chosen by name. The
 * first three go through Replace, which destroys the old piece and makes the new one under the
 * shared terrain parent, while the material is built in memory and put on the terrain's renderers.
 * ChangeTerrain therefore applies the current material again after a swap, and ChangeSky copies
 * its piece's values into the scene's render settings. Each of these changes marks the map as
 * changed.
 */
#include "builder/TerrainController.h"

#include <charconv>

#include "builder/BuildElementsController.h"
#include "builder/FillabilityIndicator.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/resource/Resources.h"
#include "builder/SkyMaterialLink.h"

int TerrainController::NumberOf(const std::string& name) {
  const size_t at = name.rfind('_');
  if (at == std::string::npos) return 0;
  int number = 0;
  const char* begin = name.data() + at + 1;
  const char* end = name.data() + name.size();
  auto [last, error] = std::from_chars(begin, end, number);
  // The whole tail has to parse: "Terrain_12" gives 12, while "Terrain_3b", "Terrain_" and a
  // number too large for an int give 0.
  return error == std::errc() && last == end ? number : 0;
}

platform::GameObject* TerrainController::Replace(platform::Ref<platform::GameObject>& current, const std::string& folder,
                                                 const std::string& name) {
  if (current) platform::Object::Destroy(current.Get());
  // Cleared before the new piece is made, so a failed load leaves an empty reference and not one
  // to the destroyed piece.
  current = {};
  BuildElementsController::changed = true;
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  platform::Transform* parent = controller && controller->parentTerrains ? &controller->parentTerrains->GetTransform() : nullptr;
  platform::GameObject* made = platform::Resources::Instantiate(folder + name, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
  if (!made) {
    platform::Log::Warning("TerrainController: no piece {}{}", folder, name);
    return nullptr;
  }
  made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  made->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  made->GetTransform().SetLocalScale(glm::vec3(1.0f));
  made->SetName(name);
  current = made;
  return made;
}

void TerrainController::ChangeTerrain(std::string name) {
  // The piece made for "Terrain_0" carries the name "Terrain_1", so NumberOf gives 1 for it.
  if (name == "Terrain_0") name = "Terrain_1";
  Replace(currentTerrain, "BuildElements/Terrains/", name);
  if (currentMaterial) ChangeMaterial(currentMaterial->name);
  if (platform::Ref<FillabilityIndicator> gauge = FillabilityIndicator::instance) gauge->UpdateIndicator();
}

void TerrainController::ChangeEnvironment(const std::string& name) {
  Replace(currentEnvironment, "BuildElements/Environments/", name);
  if (platform::Ref<FillabilityIndicator> gauge = FillabilityIndicator::instance) gauge->UpdateIndicator();
}

void TerrainController::ChangeSky(const std::string& name) {
  platform::GameObject* sky = Replace(currentSky, "BuildElements/Sky/", name);
  const SkyMaterialLink* link = sky ? sky->GetComponent<SkyMaterialLink>() : nullptr;
  // Without a link the render settings keep the values of the sky before.
  if (!link) return;
  using platform::RenderSettings;
  RenderSettings::skybox = link->skyMaterial;
  RenderSettings::ambientSkyColor = link->ambientColor;
  RenderSettings::fog = link->fogActive;
  RenderSettings::fogColor = link->fogColor;
  RenderSettings::fogStartDistance = link->fogStart;
  RenderSettings::fogEndDistance = link->fogEnd;
}

void TerrainController::ChangeMaterial(const std::string& name) {
  BuildElementsController::changed = true;
  auto material = std::make_shared<platform::Material>();
  // Copied before currentMaterial is replaced: ChangeTerrain passes the old material's own name by
  // reference, and that string can die with the old material.
  material->name = name;
  material->shader = "Standard";
  currentMaterial = material;
  // Without a terrain the material is only remembered; the next ChangeTerrain puts it on.
  if (!currentTerrain) return;
  for (platform::Renderer* renderer : currentTerrain->GetComponentsInChildren<platform::Renderer>(true)) {
    renderer->SetSharedMaterial(material);
  }
}
