// What a capture-point match adds to its map: the networked synchroniser's template, the
// totem, the HUD panel, and, on a map with a capture point, the map's own capture objects
// (SceneStuff), switched on only in the capture-point mode.
#include <memory>

#include "builder/PointFinder.h"
#include "match/ActivateConditions.h"
#include "match/CapturePointController.h"
#include "match/CapturePointSync.h"
#include "match/SceneStuff.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UISprite.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/UIRunningLight.h"
#include "ui/hud/CapturePointPanel.h"

namespace GameScenes {
namespace {

std::shared_ptr<platform::Material> Colour(const char* name, glm::vec4 colour) {
  auto material = std::make_shared<platform::Material>();
  material->name = name;
  material->shader = "Standard";
  material->color = colour;
  return material;
}

void BuildTotem(platform::GameObject& root) {
  platform::GameObject* model = CreateChild(&root, "TotemModel");
  model->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Colour("TotemFree", {0.8f, 0.8f, 0.8f, 1.0f}));
}

void BuildPanel(platform::GameObject& root) {
  auto* panel = root.AddComponent<CapturePointPanel>();
  panel->_timer = CreateLabel(&root, "Timer", "");
  platform::GameObject* popup = CreateChild(&root, "GetPoint");
  panel->_getPointLabel = CreateLabel(popup, "Label", "");
  popup->SetActive(false);
  panel->_getPointObject = popup;
  for (size_t i = 0; i < panel->teamBlocks.size(); ++i) {
    platform::GameObject* block = CreateChild(&root, "Team" + std::to_string(i));
    panel->teamBlocks[i].spriteProgress = CreateChild(block, "Progress")->AddComponent<platform::UISprite>();
    panel->teamBlocks[i].animatedProgress = UIRunningLight::Create(*block, 8);
  }
}

}  // namespace

void RegisterCapturePointResources() {
  CapturePointSync::RegisterTemplate();
  platform::Resources::RegisterTemplate(CapturePointController::TotemResource, BuildTotem);
  platform::Resources::RegisterTemplate("UI/Battle/CapturePointUI", BuildPanel);
}

void AddCapturePointStuff(const platform::Scene& map) {
  // The scene being built is not the active one yet: its own roots are searched.
  platform::Transform* point = nullptr;
  for (platform::GameObject* root : map.GetRootGameObjects())
    if (root->Name() == PointFinder::CapturePointName) point = &root->GetTransform();
  if (!point) return;
  // Built inactive, so that the conditions decide before anything of it wakes.
  platform::GameObject* stuff = platform::GameObject::Create("CapturePointStuff");
  stuff->SetActive(false);
  // Passes only an online team mode that is not the team battle: the capture point.
  auto* conditions = stuff->AddComponent<ActivateConditions>();
  conditions->isOffline = false;
  conditions->isTeamBattle = false;
  conditions->isDeathMode = false;
  conditions->isArena = false;
  conditions->isBattleRoyale = false;
  auto* scene = stuff->AddComponent<SceneStuff>();
  scene->totem = point;
  scene->materialFree = Colour("CircleFree", {0.8f, 0.8f, 0.8f, 1.0f});
  scene->materialRed = Colour("CircleRed", {0.95f, 0.2f, 0.2f, 1.0f});
  scene->materialBlue = Colour("CircleBlue", {0.2f, 0.45f, 1.0f, 1.0f});
  platform::GameObject* circle = CreateChild(stuff, "Circle");
  circle->GetTransform().SetPosition(point->Position());
  scene->circleStatic = &circle->GetTransform();
  scene->thingsToSetColoredMaterial.push_back(circle->AddComponent<platform::MeshRenderer>());
  stuff->SetActive(true);
}

}  // namespace GameScenes
