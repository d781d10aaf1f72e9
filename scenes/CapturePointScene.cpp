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
#include "ui/WidgetLayout.h"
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
  // The clock at the top centre, each side's capture progress beside it (blue left, red
  // right), the points notice over the middle of the screen.
  auto* panel = root.AddComponent<CapturePointPanel>();
  panel->_timer = CreateMatchTimer(root);
  platform::GameObject* popup = CreateChild(&root, "GetPoint");
  panel->_getPointLabel = WidgetLayout::Style(CreateLabel(popup, "Label", ""), 26, {1.0f, 0.9f, 0.45f, 1.0f});
  WidgetLayout::Anchor(*popup, platform::UIPivot::Center, {0.0f, 110.0f});
  popup->SetActive(false);
  panel->_getPointObject = popup;
  const glm::vec4 sides[] = {{0.35f, 0.6f, 1.0f, 1.0f}, {1.0f, 0.35f, 0.3f, 1.0f}};
  for (size_t i = 0; i < panel->teamBlocks.size(); ++i) {
    platform::GameObject* block = CreateChild(&root, "Team" + std::to_string(i));
    const float across = i == 0 ? -200.0f : 200.0f;
    WidgetLayout::Sprite(*block, 200, 18, {0.08f, 0.09f, 0.11f, 0.7f});
    WidgetLayout::Anchor(*block, platform::UIPivot::Top, {across, -24.0f});
    platform::GameObject* progress = CreateChild(block, "Progress");
    panel->teamBlocks[i].spriteProgress = WidgetLayout::Sprite(*progress, 196, 14, sides[i % 2]);
    WidgetLayout::Anchor(*progress, platform::UIPivot::Left, {2.0f, 0.0f}, platform::UIAnchor::Container::Parent);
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
