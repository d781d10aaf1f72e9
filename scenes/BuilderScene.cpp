// The builder scene "Builder": the builder camera on its rig, the parents of blocks, terrain
// pieces and points, the scene controller with its terrain, preview and network parts, and
// the builder's screen (toolbar, palette, buttons, dialogs, rotate control, gauge and marks).
// Online the same scene builds the room's map for play; its own screen and camera stay off.
#include <string>

#include "builder/BindingsOnElement.h"
#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "builder/BuilderInterfaceController.h"
#include "builder/BuilderPopups.h"
#include "builder/ControlElement.h"
#include "builder/FillabilityIndicator.h"
#include "builder/FinishBuildController.h"
#include "builder/NetworkBuilderController.h"
#include "builder/OpenCloseBuilder.h"
#include "builder/RenderPreviewMap.h"
#include "builder/TerrainController.h"
#include "builder/TouchCamera.h"
#include "platform/physics/Physics.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIRoot.h"
#include "rooms/CameraController.h"
#include "rooms/NetworkController.h"
#include "scenes/BattleScene.h"
#include "platform/realtime/NetworkView.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rooms/CustomMapObjectInstantiator.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"

namespace GameScenes {
namespace {

// The scene view id of the built map's object registry in a room.
constexpr int kCustomMapViewId = 9;
// Where the walk puts the player: over the map's centre, falling onto what stands there.
constexpr glm::vec3 kWalkSpawn{0.0f, 4.0f, 0.0f};

// Ties a button to a method of the scene controller. The controller is looked up at the moment of
// the press and not captured, because the screen is built before BuilderController exists; a press
// while there is no controller does nothing. The local `builder` reference is tested first, so
// `action` can take a plain reference.
template <typename Action>
platform::GameObject* Button(platform::GameObject* parent, const char* name, Action action) {
  // The name is passed twice, as the object's name and as the caption.
  return CreateButton(parent, name, name, [action] {
    if (platform::Ref<BuilderController> builder = BuilderController::Instance) action(*builder);
  });
}

// Builds the camera under a rig of its own and returns the camera object, not the rig; the caller
// takes the Camera component from it for the preview and hands the object to the two controllers.
platform::GameObject* MakeCamera() {
  platform::GameObject* rig = CreateChild(nullptr, "BuilderCameraRig");
  platform::GameObject* cameraObject = CreateChild(rig, "BuilderCamera");
  cameraObject->SetTag("MainCamera");
  // With the rig at the origin, a camera 45 up and pitched 50 degrees down looks at the ground 45
  // / tan 50 = about 38 units ahead, that is at z = -40 + 38 = -2, close to the map's centre.
  // Change the height, the distance and the pitch together to keep the map in view.
  cameraObject->GetTransform().SetLocalPosition({0.0f, 45.0f, -40.0f});
  cameraObject->GetTransform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  cameraObject->AddComponent<TouchCamera>()->myCamera = platform::Ref<platform::Camera>(camera);
  return cameraObject;
}

// The yes/no panel of a dialog step.
platform::GameObject* Question(platform::GameObject* parent, const char* name, std::function<void()> yes,
                               std::function<void()> no) {
  platform::GameObject* panel = CreateChild(parent, name);
  CreateLabel(panel, "Text", name);
  // The two buttons run just the callbacks they are given. Nothing here hides the panel after an
  // answer, so the callbacks, or what they call, have to do it.
  CreateButton(panel, "ButtonYes", "Yes", std::move(yes));
  CreateButton(panel, "ButtonNo", "No", std::move(no));
  panel->SetActive(false);
  return panel;
}

// Makes the whole widget tree under `root` and stores its pieces in the fields of the components
// that drive them. The one piece that leaves the screen is the rotate control, which goes to
// `elements`; that is why the elements controller has to be made before this runs.
void BuildScreen(platform::GameObject* root, BuildElementsController& elements) {
  auto* ui = root->AddComponent<BuilderInterfaceController>();
  root->AddComponent<SelectCancelInInterface>();

  platform::GameObject* toolbar = CreateChild(root, "Toolbar");
  ui->BuildToolbar = toolbar;
  // Each tab carries a type and a section within that type, which are copied into its
  // ButtonCreateSlots: TabBlocks3 holds {1, 3}, so indexType is 1 and indexSection 3. The block
  // sections count from 1, the sections of the other two types from 0.
  const std::pair<const char*, std::pair<int, int>> tabs[] = {
      {"TabTerrain", {0, 0}},  {"TabGround", {0, 1}},  {"TabSky", {0, 2}},      {"TabSurroundings", {0, 3}},
      {"TabBlocks1", {1, 1}},  {"TabBlocks2", {1, 2}}, {"TabBlocks3", {1, 3}},  {"TabBlocks4", {1, 4}},
      {"TabBlocks5", {1, 5}},  {"TabBlocks6", {1, 6}}, {"TabRespawns", {2, 0}}, {"TabPoints", {2, 1}}};
  for (const auto& [name, target] : tabs) {
    platform::GameObject* tab = CreateChild(toolbar, name);
    CreateLabel(tab, "Label", name);
    tab->AddComponent<platform::UIButton>();
    auto* select = tab->AddComponent<ButtonCreateSlots>();
    select->indexType = target.first;
    select->indexSection = target.second;
  }

  // What hangs under this object is shown and hidden as one through HideObjectInWalking. The
  // toolbar, the quit button, the rotate control and the popups are children of `root` instead, so
  // switching this object off leaves them as they are. Choose the parent of a new widget by that
  // difference.
  platform::GameObject* hidden = CreateChild(root, "Building");
  ui->HideObjectInWalking = hidden;
  platform::GameObject* palette = CreateChild(hidden, "Palette");
  platform::GameObject* scroll = CreateChild(palette, "Scroll");
  scroll->AddComponent<platform::UIScrollView>();
  platform::GameObject* grid = CreateChild(scroll, "Grid");
  grid->AddComponent<platform::UIGrid>();
  ui->scroll = scroll;
  ui->grid = grid;
  // The sample slot sits beside the palette and not in the grid, so it takes no cell there. Select
  // and Indicator are switched off one by one as well as the slot itself, so that a slot switched
  // on does not show them at once.
  platform::GameObject* sample = CreateChild(hidden, "SlotSample");
  sample->AddComponent<platform::UIButton>();
  CreateChild(sample, "Texture")->AddComponent<platform::UITexture>();
  CreateChild(sample, "Select")->SetActive(false);
  CreateLabel(sample, "Count", "");
  CreateChild(sample, "Indicator")->SetActive(false);
  sample->SetActive(false);
  ui->sample = sample;

  platform::GameObject* center = CreateChild(hidden, "Center");
  ui->controlCenter = center;
  ui->DescriptionLabel = CreateLabel(center, "Description", "");
  ui->BackText = CreateChild(center, "BackText");
  platform::GameObject* bottom = CreateChild(hidden, "Bottom");
  ui->controlBottomBottom = bottom;
  ui->EquipButton = CreateButton(bottom, "ButtonEquip", "Equip", [] {
    if (platform::Ref<BuilderInterfaceController> live = BuilderInterfaceController::instance) live->EquipElement();
  });
  platform::GameObject* magnet = CreateChild(bottom, "ButtonMagnet");
  CreateLabel(magnet, "Label", "Magnet");
  magnet->AddComponent<platform::UIButton>();
  platform::GameObject* off = CreateChild(magnet, "Off");
  magnet->AddComponent<MagneteButton>()->diactivate = off;
  ui->MagneteButton = magnet;
  ui->RotateCamera = CreateChild(hidden, "RotateCamera");

  Button(hidden, "ButtonSave", [](BuilderController& b) { b.OnSave(); });
  Button(hidden, "ButtonTest", [](BuilderController& b) { b.OnStartTest(); });
  Button(hidden, "ButtonClear", [](BuilderController& b) { b.OnClear(); });
  Button(hidden, "ButtonName", [](BuilderController& b) { b.OnChangeName(); });
  // Parented to `root`, unlike the four buttons above, so it can still be pressed while "Building"
  // is switched off.
  Button(root, "ButtonQuit", [](BuilderController& b) { b.OnQuit(); });

  platform::GameObject* gaugeObject = CreateChild(hidden, "Fillability");
  auto* gauge = gaugeObject->AddComponent<FillabilityIndicator>();
  gauge->FillIndicator = CreateChild(gaugeObject, "Fill")->AddComponent<platform::UISprite>();
  platform::GameObject* marks = CreateChild(hidden, "FinishMarks");
  auto* finish = marks->AddComponent<FinishBuildController>();
  finish->indicatorSpecial = &CreateLabel(marks, "NotFinished", "Not finished")->GetGameObject();
  finish->indicatorPoints = &CreateLabel(marks, "RespawnsMissing", "Respawns")->GetGameObject();
  finish->indicatorBonuses = &CreateLabel(marks, "PointsMissing", "Points")->GetGameObject();

  platform::GameObject* control = CreateChild(root, "RotateControl");
  auto* rotate = control->AddComponent<ControlElement>();
  // The capture replaces the raw pointer of the same name with a checked reference, so a press
  // after the control is destroyed does nothing.
  CreateButton(control, "ButtonLeft", "Left", [rotate = platform::Ref<ControlElement>(rotate)] {
    if (rotate) rotate->RotateLeft();
  });
  CreateButton(control, "ButtonRight", "Right", [rotate = platform::Ref<ControlElement>(rotate)] {
    if (rotate) rotate->RotateRight();
  });
  CreateButton(control, "ButtonRemove", "Remove", [rotate = platform::Ref<ControlElement>(rotate)] {
    if (rotate) rotate->DestroyElement();
  });
  // Hidden until an element needs it; the elements controller holds it from here on.
  control->SetActive(false);
  elements.rotateControl = control;

  platform::GameObject* popupsObject = CreateChild(root, "Popups");
  auto* popups = popupsObject->AddComponent<BuilderPopups>();
  platform::GameObject* name = CreateChild(popupsObject, "PanelName");
  platform::GameObject* field = CreateChild(name, "Input");
  CreateLabel(field, "Label", "");
  auto* input = field->AddComponent<platform::UIInput>();
  auto* naming = name->AddComponent<NameOfMap>();
  naming->input = field;
  // Submitting the text field and pressing Ok lead to the same method, so a change in how a name
  // is accepted belongs there and not in either handler.
  input->onSubmit.push_back([naming = platform::Ref<NameOfMap>(naming)] {
    if (naming) naming->NameOfMapEntered();
  });
  CreateButton(name, "ButtonOk", "Ok", [naming = platform::Ref<NameOfMap>(naming)] {
    if (naming) naming->NameOfMapEntered();
  });
  name->SetActive(false);
  popups->PanelName = name;
  // "No" is not a cancel here: it leaves the builder without going through OnSaveAndQuitConfirm.
  // The panel is hidden first if the popups are still alive, but the close runs either way.
  popups->PanelIsSave = Question(
      popupsObject, "PanelIsSave", [] { if (auto b = BuilderController::Instance) b->OnSaveAndQuitConfirm(); },
      [] {
        if (auto p = BuilderPopups::instance) {
          if (p->PanelIsSave) p->PanelIsSave->SetActive(false);
        }
        OpenCloseBuilder::Close();
      });
  // Here "No" is a cancel: it hides the panel and reports that through PopupCanceled, and the
  // builder stays open.
  popups->PanelIsClear = Question(
      popupsObject, "PanelIsClear", [] { if (auto b = BuilderController::Instance) b->OnClearConfirm(); },
      [] {
        if (auto p = BuilderPopups::instance) {
          if (p->PanelIsClear) p->PanelIsClear->SetActive(false);
          p->PopupCanceled();
        }
      });
  CreateToast(root);
}

}  // namespace

// Registers the recipe of the walk rig under the name BuilderWalkRig. The callback captures
// nothing from the scene and fills whatever rig object it is given, so each rig made from the
// template gets its own input, camera and avatar creation.
void RegisterBuilderWalkRig() {
  platform::Resources::RegisterTemplate(BuilderWalkRig, [](platform::GameObject& rig) {
    // The own-avatar creation starts at the point named "Respawn"; the map's own respawns
    // are team groups, not this point.
    CreateChild(&rig, "Respawn")->GetTransform().SetLocalPosition(kWalkSpawn);
    // Removed by name when the walk ends, with the touch controls laid out in it.
    platform::GameObject* uiRootObject = CreateChild(&rig, "UI Root");
    auto* uiRoot = uiRootObject->AddComponent<platform::UIRoot>();
    // The touch controls are laid out in this UI root, but the "Controls" object itself becomes a
    // child of the rig, so it lives and dies with the rig. The battle scene passes no parent and
    // leaves it at the top level.
    BattleScene::AddOwnPlayerInput(*uiRoot, &rig.GetTransform());
    // The look camera beside the avatar creation: the creation hands it the new avatar.
    CreateChild(&rig, "CameraController")->AddComponent<CameraController>();
    // Added last, when the respawn point, the input and the look camera are already in the rig.
    CreateChild(&rig, "NetworkController")->AddComponent<NetworkController>();
  });
}

// Sets up the scene from the parts that others refer to towards the controller that uses them:
// camera, element parents, screen, controller. Fields can be filled after AddComponent because the
// scene's objects wake only once it is built.
void BuildBuilder(platform::Scene& scene) {
  RegisterMinimapPicture(scene);
  const bool online = ModeController::isOnline;
  platform::GameObject* camera = MakeCamera();

  platform::GameObject* elementsObject = CreateChild(nullptr, "BuildElementsController");
  auto* elements = elementsObject->AddComponent<BuildElementsController>();
  platform::GameObject* map = CreateChild(nullptr, "Map");
  elements->parentElements = CreateChild(map, "Elements");
  elements->parentTerrains = CreateChild(map, "Terrains");
  platform::GameObject* points = CreateChild(map, "Points");
  // One parent per entry of the limits table, named after it, so a kind of point added to the
  // table gets its group here without further change. The limit itself is not used at this step.
  for (const auto& [name, limit] : BuilderController::kPointLimits) CreateChild(points, name);
  elements->parentPoints = points;
  // A wide, thin collider below the map with no renderer: physics queries can hit it, but it is
  // not drawn. Its own layer lets a query include it or leave it out by mask.
  platform::GameObject* background = CreateChild(nullptr, "PlaneBackground_Main");
  background->SetLayer(BuildElementsController::kBackgroundLayer);
  background->GetTransform().SetLocalPosition({0.0f, -3.0f, 0.0f});
  background->AddComponent<platform::BoxCollider>(glm::vec3(260.0f, 0.1f, 260.0f));

  // The screen first: objects wake in the order they were made, and the controller builds the
  // map and the first palette when it wakes.
  platform::GameObject* root = CreateUIRoot("BuilderUI");
  BuildScreen(root, *elements);

  platform::GameObject* controllerObject = CreateChild(nullptr, "BuilderController");
  controllerObject->AddComponent<TerrainController>();
  // The preview uses the builder's own camera and not a second one, so whatever changes that
  // camera also affects the preview.
  controllerObject->AddComponent<RenderPreviewMap>()->previewCamera = camera->GetComponent<platform::Camera>();
  if (online) {
    // The id is fixed and not handed out at run time, so that each client building this scene
    // gives the registry the same one. Another scene view with this id in the same room would
    // clash with it.
    controllerObject->AddComponent<platform::NetworkView>()->SetSceneViewId(kCustomMapViewId);
    controllerObject->AddComponent<CustomMapObjectInstantiator>();
  }
  auto* network = controllerObject->AddComponent<NetworkBuilderController>();
  network->_mainCamera = camera;
  network->_builderInterface = root;
  auto* builder = controllerObject->AddComponent<BuilderController>();
  builder->_mainCamera = camera;
  // This is the name of a template, not an object: the rig does not exist until a walk asks for
  // it, and RegisterBuilderWalkRig has to have run by then.
  builder->_cameraFollow = BuilderWalkRig;
}

}  // namespace GameScenes
