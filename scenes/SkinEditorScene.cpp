/*
 * Builds the custom skin editor as one object tree: a paintable figure, a camera rig and an
 * interface. The root is switched off first and on again as the last step, so the components wake
 * with their references filled in. SkinEditorController holds the renderers and canvases,
 * SkinEditorPartsControl the body parts and the view, and the interface components get the
 * buttons, lights and colour swatches. Clicks travel from a button through a checked Ref to a
 * method of one of these components. Several tables are matched by index, so their entries have to
 * be kept in the same order.
 */
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/MenuController.h"
#include "ui/SkinEditor.h"
#include "ui/WidgetLayout.h"

namespace GameScenes {
namespace {

// One row of the figure's table. The position is local to the figure, and the size goes to the
// part's box collider; it does not scale the object.
struct PartSpec {
  const char* name;
  glm::vec3 position;
  glm::vec3 size;
};

// The figure's parts, one canvas each, all painting on one shared picture.
void CreateFigure(platform::GameObject* root, SkinEditorController& painter, SkinEditorPartsControl& parts) {
  platform::GameObject* figure = CreateChild(root, "Character");
  figure->SetActive(false);  // the painter shows it once its picture is on
  painter.character = platform::Ref<platform::GameObject>(figure);
  // One material shared by all the renderers, which is what makes the parts show the same picture.
  auto material = std::make_shared<platform::Material>();
  material->name = "CustomSkin";
  // The boxes stack without gaps: the feet reach from 0 to 0.6, the body from 0.95 - 0.35 = 0.6 to
  // 1.3, and the head from 1.55 - 0.25 = 1.3 to 1.8. Changing one height means moving its
  // neighbours.
  const PartSpec specs[] = {{"Head", {0.0f, 1.55f, 0.0f}, {0.5f, 0.5f, 0.5f}},
                            {"Body", {0.0f, 0.95f, 0.0f}, {0.6f, 0.7f, 0.35f}},
                            {"Arms", {0.0f, 1.0f, 0.0f}, {1.2f, 0.2f, 0.2f}},
                            {"FootRight", {0.15f, 0.3f, 0.0f}, {0.22f, 0.6f, 0.22f}},
                            {"FootLeft", {-0.15f, 0.3f, 0.0f}, {0.22f, 0.6f, 0.22f}}};
  // Matched with the table above by index, so a part added or moved in one list needs the same
  // change in the other.
  platform::Ref<platform::GameObject>* slots[] = {&parts.head, &parts.body, &parts.arms, &parts.footRight, &parts.footLeft};
  for (size_t i = 0; i < std::size(specs); ++i) {
    platform::GameObject* part = CreateChild(figure, specs[i].name);
    part->GetTransform().SetLocalPosition(specs[i].position);
    auto* renderer = part->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    part->AddComponent<platform::BoxCollider>(specs[i].size);
    auto* canvas = part->AddComponent<platform::PaintCanvas>();
    // The two lists grow together, so the same index in both means the same part.
    painter.body.emplace_back(renderer);
    painter.bodyPaints.emplace_back(canvas);
    *slots[i] = platform::Ref<platform::GameObject>(part);
  }
  // Behind the figure: the area a drag turns the view on.
  platform::GameObject* area = CreateChild(root, "RotateArea");
  // The camera starts on the negative z side, so at z = 1.5 this thin box lies behind the figure,
  // and a pointer ray meets a body part before it. At 8 by 8 it is far larger than the figure,
  // which leaves room to drag beside it.
  area->GetTransform().SetLocalPosition({0.0f, 1.0f, 1.5f});
  area->AddComponent<platform::BoxCollider>(glm::vec3(8.0f, 8.0f, 0.1f));
}

// The pivot at the figure's middle, the zoom node on it and the camera at the end.
platform::GameObject* CreateCamera(platform::GameObject* root, SkinEditorPartsControl& parts) {
  // Three nested nodes keep the movements apart: the orbit turns the pivot, the zoom node shifts
  // within it and the camera follows both. Turning therefore does not overwrite the zoom.
  platform::GameObject* pivot = CreateChild(root, "CameraPivot");
  pivot->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  platform::GameObject* zoom = CreateChild(pivot, "Zoom");
  platform::GameObject* cameraObject = CreateChild(zoom, "Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<platform::Camera>();
  auto* orbit = cameraObject->AddComponent<CameraRotationController>();
  // The component sits on the camera but is given the pivot to turn, so the view circles the
  // figure instead of spinning on the spot.
  orbit->transformToRotate = platform::Ref<platform::Transform>(&pivot->GetTransform());
  // The same point as the pivot's position above; the two should change together. The camera
  // itself starts 3 back from it.
  orbit->startRotationModePosition = {0.0f, 1.0f, 0.0f};
  orbit->startRotationModeCameraPosition = {0.0f, 0.0f, -3.0f};
  // The field named `camera` holds the zoom node, not the camera object. The same node is returned
  // so that the zoom slider can be given it as well.
  parts.camera = platform::Ref<platform::Transform>(&zoom->GetTransform());
  return zoom;
}

// A square in plain white, so that a colour set on it later shows unaltered.
platform::UISprite* Swatch(platform::GameObject* parent, const char* name, int size) {
  platform::GameObject* object = CreateChild(parent, name);
  return WidgetLayout::Sprite(*object, size, size, glm::vec4(1.0f));
}

}  // namespace

// The custom skin painter, loaded on top of the garage: the figure, its camera and the
// painter's interface with its own menu stack for the questions it asks.
void BuildSkinEditor(platform::Scene&) {
  platform::GameObject* root = CreateChild(nullptr, "SkinEditor");
  root->SetActive(false);  // every part in place before the painter wakes
  auto* painter = root->AddComponent<SkinEditorController>();
  // The painter refers to the very object it sits on, the root of the whole editor.
  painter->skinEditor = platform::Ref<platform::GameObject>(root);
  auto* parts = root->AddComponent<SkinEditorPartsControl>();
  CreateFigure(root, *painter, *parts);
  platform::GameObject* zoom = CreateCamera(root, *parts);

  platform::GameObject* ui = CreateUIRoot("SkinEditorUI", 10);
  // CreateUIRoot makes a parentless object, so it is hung under the editor here. This comes before
  // the controllers are added, so they join an inactive tree and wake with the rest.
  ui->GetTransform().SetParent(&root->GetTransform(), false);
  auto* face = ui->AddComponent<SkinEditorInterfaceController>();
  // The click handlers copy these Refs and test them on each click, so a button pressed when its
  // target is gone does nothing.
  platform::Ref<SkinEditorInterfaceController> faceRef(face);
  platform::Ref<SkinEditorPartsControl> partsRef(parts);
  platform::Ref<SkinEditorController> painterRef(painter);
  CreateButton(ui, "ButtonExit", "Exit", [faceRef] { if (faceRef) faceRef->Exit(); });
  CreateButton(ui, "ButtonClear", "Clear", [faceRef] { if (faceRef) faceRef->ClearSkin(); });
  // Undo goes straight to the painter, while the neighbouring buttons go through the interface
  // controller. That controller still gets the button object, which lets it reach the button
  // itself.
  face->undoButton = platform::Ref<platform::GameObject>(CreateButton(ui, "ButtonUndo", "Undo", [painterRef] {
    if (painterRef) painterRef->Undo();
  }));
  platform::GameObject* fill = CreateButton(ui, "ButtonFill", "Fill", [faceRef] { if (faceRef) faceRef->ToggleFillMode(); });
  // The light is a child of its button and starts off, as the mode does; the noise and pipette
  // lights follow the same pattern.
  face->lightFillButton = platform::Ref<platform::GameObject>(CreateChild(fill, "Light"));
  face->lightFillButton->SetActive(false);
  platform::GameObject* noise = CreateButton(ui, "ButtonNoise", "Noise", [faceRef] { if (faceRef) faceRef->ToggleNoise(); });
  face->lightNoiseButton = platform::Ref<platform::GameObject>(CreateChild(noise, "Light"));
  face->lightNoiseButton->SetActive(false);
  face->colorSprite = platform::Ref<platform::UISprite>(Swatch(ui, "Color", 40));

  auto* pipette = ui->AddComponent<SkinEditorPipette>();
  platform::Ref<SkinEditorPipette> pipetteRef(pipette);
  platform::GameObject* pipetteButton = CreateButton(ui, "ButtonPipette", "Pipette", [pipetteRef] {
    if (pipetteRef) pipetteRef->OnPressPipette();
  });
  // The sprite is put on the button's own object, so the button's face is also what the pipette
  // component can tint.
  pipette->pipette = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*pipetteButton, 40, 40, glm::vec4(1.0f)));
  pipette->pipetteLight = platform::Ref<platform::GameObject>(CreateChild(pipetteButton, "Light"));
  pipette->pipetteLight->SetActive(false);

  platform::GameObject* partsBar = CreateChild(ui, "Parts");
  // Each entry pairs a button with the method it calls. The name serves as both object name and
  // visible text, so changing one changes the other.
  const std::pair<const char*, void (SkinEditorPartsControl::*)()> partButtons[] = {
      {"Head", &SkinEditorPartsControl::Head}, {"Body", &SkinEditorPartsControl::Body}, {"Arms", &SkinEditorPartsControl::Arms},
      {"FootRight", &SkinEditorPartsControl::FootRight}, {"FootLeft", &SkinEditorPartsControl::FootLeft}};
  // Runs parallel to the table above: entry 0 is the head in both, entry 4 the left foot. A
  // mismatch would put a button's sprite in another part's field.
  platform::Ref<platform::UISprite>* partSprites[] = {&parts->headUI, &parts->bodyUI, &parts->armsUI, &parts->footRightUI,
                                                      &parts->footLeftUI};
  for (size_t i = 0; i < std::size(partButtons); ++i) {
    // Copied out of the table, because the handler outlives this function and the local array does
    // not.
    const auto action = partButtons[i].second;
    platform::GameObject* button = CreateButton(partsBar, partButtons[i].first, partButtons[i].first, [partsRef, action] {
      if (partsRef) (partsRef.Get()->*action)();
    });
    *partSprites[i] = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*button, 40, 40, glm::vec4(1.0f)));
  }
  // The same scheme for the three view buttons, which call the Move methods; here too the two
  // tables have to keep one order.
  platform::GameObject* views = CreateChild(ui, "Views");
  const std::pair<const char*, void (SkinEditorPartsControl::*)()> viewButtons[] = {
      {"ButtonTop", &SkinEditorPartsControl::MoveTop}, {"ButtonMiddle", &SkinEditorPartsControl::MoveMiddle},
      {"ButtonBottom", &SkinEditorPartsControl::MoveBottom}};
  platform::Ref<platform::UISprite>* viewSprites[] = {&parts->buttonTop, &parts->buttonMiddle, &parts->buttonBottom};
  for (size_t i = 0; i < std::size(viewButtons); ++i) {
    const auto action = viewButtons[i].second;
    platform::GameObject* button = CreateButton(views, viewButtons[i].first, viewButtons[i].first, [partsRef, action] {
      if (partsRef) (partsRef.Get()->*action)();
    });
    *viewSprites[i] = platform::Ref<platform::UISprite>(WidgetLayout::Sprite(*button, 40, 40, glm::vec4(1.0f)));
  }

  platform::GameObject* zoomBar = CreateChild(ui, "Zoom");
  auto* scale = zoomBar->AddComponent<SkinEditorScale>();
  scale->bar = platform::Ref<platform::UISlider>(zoomBar->AddComponent<platform::UISlider>());
  // Set while the tree is still inactive, so the zoom component finds the slider at 0.5 when it
  // wakes.
  scale->bar->SetValue(0.5f);
  // The same node that SkinEditorPartsControl holds as its camera, so both components act on one
  // transform, and a change to how either moves it affects the other.
  scale->camera = platform::Ref<platform::Transform>(&zoom->GetTransform());

  auto* picker = ui->AddComponent<SkinEditorSelectColor>();
  platform::Ref<SkinEditorSelectColor> pickerRef(picker);
  CreateButton(ui, "ButtonColor", "Colour", [pickerRef] { if (pickerRef) pickerRef->StartChange(); });
  // The window is not switched off here, so its first state is left to the colour component that
  // holds it.
  platform::GameObject* window = CreateChild(ui, "Palette");
  picker->selectColorWindow = platform::Ref<platform::GameObject>(window);
  window->AddComponent<SkinEditorDontPaintCollider>();  // picking a colour paints nothing
  picker->color = platform::Ref<platform::UISprite>(Swatch(window, "Picked", 30));
  // A child of the interface, not of the palette window, so the accepted colour stays in view when
  // the window is closed; the picked one goes with the window.
  picker->oldColor = platform::Ref<platform::UISprite>(Swatch(ui, "Accepted", 30));
  CreateButton(window, "ButtonOk", "OK", [pickerRef] { if (pickerRef) pickerRef->DisableColorPick(); });

  platform::GameObject* menu = CreateChild(ui, "MenuController");
  // The container takes its name from MenuController's constant and is also handed over as a
  // reference; keep both if this part is rebuilt.
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);
  // The toast activates its own object, but under the inactive root it stays asleep until the last
  // line.
  CreateToast(ui);
  // Has to stay last: anything attached after it would miss the common wake-up. The figure has its
  // own switch and remains hidden.
  root->SetActive(true);
}

}  // namespace GameScenes
