/*
 * Runs the builder's panel: the slot list, the description field and what is visible while
 * walking. BuilderController's start and stop events switch the panel between building and
 * walking, and CreateSlots refills the grid through a creator chosen by type. Slots are not kept
 * in a list of their own: the grid's children are the list, so UpdateCountElements walks them each
 * time. The two small components at the end turn UI messages into calls here and on
 * BuildElementsController.
 */
#include "builder/BuilderInterfaceController.h"

#include <any>

#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "builder/SlotBuilder.h"
#include "builder/SlotsCreatorAbstract.h"
#include "builder/TerrainController.h"
#include "builder/TouchCamera.h"
#include "core/GlobalVariables.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "rooms/ModeController.h"

void BuilderInterfaceController::Awake() {
  instance = platform::Ref<BuilderInterfaceController>(this);
  popupIsActive = false;
  // The events are static and outlive this component, so OnDestroy must remove the same two
  // handlers or a later walk would call into a destroyed object.
  BuilderController::onTestMapStart += {this, &BuilderInterfaceController::TestMapStarted};
  BuilderController::onTestMapStop += {this, &BuilderInterfaceController::TestMapStopped};
}

void BuilderInterfaceController::OnDestroy() {
  BuilderController::onTestMapStart -= {this, &BuilderInterfaceController::TestMapStarted};
  BuilderController::onTestMapStop -= {this, &BuilderInterfaceController::TestMapStopped};
  if (instance.Get() == this) instance = {};
}

void BuilderInterfaceController::TestMapStarted() {
  ShowBottomPartOfPanel(false);
  SetWalkingMode(true);
  if (BuildToolbar) BuildToolbar->SetActive(false);
}

void BuilderInterfaceController::TestMapStopped() {
  SetWalkingMode(false);
  ShowBottomPartOfPanel(true);
  RecreateSlots();
  if (BuildToolbar) BuildToolbar->SetActive(true);
}

void BuilderInterfaceController::ShowBottomPartOfPanel(bool state) {
  stateShowBottomPartOfPanel = state;
  // The height depends on the state alone, so repeated calls do not shift the panel further.
  if (controlBottomBottom) controlBottomBottom->GetTransform().SetLocalPosition({0.0f, state ? -192.0f : -70.0f, 0.0f});
  if (!state && DescriptionLabel) DescriptionLabel->SetText("");
}

void BuilderInterfaceController::ShowTextField(bool state, const std::string& text) {
  // Text shows only while the bottom part is up. With it down, the text is emptied whatever was
  // passed, the center goes to its fixed place and BackText is left as it was.
  if (stateShowBottomPartOfPanel) {
    if (controlCenter) controlCenter->GetTransform().SetLocalPosition({0.0f, state ? -30.0f : -152.0f, 0.0f});
    if (DescriptionLabel) DescriptionLabel->SetText(state ? text : "");
    if (BackText) BackText->SetActive(state);
    return;
  }
  if (DescriptionLabel) DescriptionLabel->SetText("");
  if (controlCenter) controlCenter->GetTransform().SetLocalPosition({0.0f, -30.0f, 0.0f});
}

void BuilderInterfaceController::SetWalkingMode(bool walking) {
  if (HideObjectInWalking) HideObjectInWalking->SetActive(!walking);
  // Reads GlobalVariables::isWalking and not the argument, so that flag must already be updated
  // when this is called.
  SetupRotateCamera();
}

void BuilderInterfaceController::SetupRotateCamera() {
  if (!RotateCamera) return;
  platform::Ref<TouchCamera> camera = TouchCamera::instance;
  // Hidden during a walk, in terrain mode and while no touch camera exists.
  RotateCamera->SetActive(!GlobalVariables::isWalking && camera && !camera->inTerrainMode);
}

void BuilderInterfaceController::ShowBottomButtons(bool equip, bool magnet) {
  if (EquipButton) EquipButton->SetActive(equip);
  if (MagneteButton) MagneteButton->SetActive(magnet);
}

void BuilderInterfaceController::EquipElement() {
  SlotBuilder* slot = currentSlotBuilder.Get();
  platform::Ref<TerrainController> terrain = TerrainController::instance;
  if (!slot || !terrain) return;
  // The section picks which piece of scenery the slot's name stands for: a slot in section 2 goes
  // to ChangeSky. Other sections equip nothing.
  switch (slot->indexSection) {
    case 0: terrain->ChangeTerrain(slot->nameElement); break;
    case 1: terrain->ChangeMaterial(slot->nameElement); break;
    case 2: terrain->ChangeSky(slot->nameElement); break;
    case 3: terrain->ChangeEnvironment(slot->nameElement); break;
    default: break;
  }
}

std::vector<SlotBuilder*> BuilderInterfaceController::Slots() const {
  std::vector<SlotBuilder*> slots;
  if (!grid) return slots;
  platform::Transform& table = grid->GetTransform();
  for (int i = 0; i < table.ChildCount(); ++i) {
    if (auto* slot = table.GetChild(i)->GetGameObject().GetComponent<SlotBuilder>()) slots.push_back(slot);
  }
  return slots;
}

void BuilderInterfaceController::UpdateCountElements() {
  for (SlotBuilder* slot : Slots()) slot->UpdateCount();
}

platform::GameObject* BuilderInterfaceController::MakeSlot(const std::string& key) {
  if (!sample || !grid) return nullptr;
  std::shared_ptr<platform::Texture> icon = platform::Resources::LoadTexture("building_icons/" + key);
  // Checked before anything is created, so an element without an icon gets no slot at all and
  // leaves no half-made one in the grid.
  if (!icon) return nullptr;
  platform::GameObject* slot = platform::Object::Instantiate(*sample, &grid->GetTransform());
  slot->SetName(key);
  slot->SetActive(true);
  if (platform::Transform* picture = slot->GetTransform().Find("Texture")) {
    if (auto* texture = picture->GetGameObject().GetComponent<platform::UITexture>()) texture->mainTexture = icon;
  }
  return slot;
}

void BuilderInterfaceController::CreateSlots(int type, int section) {
  currentIndexType = type;
  currentindexSection = section;
  if (grid) {
    platform::Transform& table = grid->GetTransform();
    while (table.ChildCount() > 0) {
      // Taken from the end and detached before being destroyed. Detaching is what lowers the child
      // count, so the loop ends even if the destruction itself comes later, and the new slots do
      // not share the grid with old ones.
      platform::Transform* child = table.GetChild(table.ChildCount() - 1);
      child->SetParent(nullptr, false);
      platform::Object::Destroy(&child->GetGameObject());
    }
  }
  // The selected slot was among those just removed; EquipElement then does nothing until another
  // is selected.
  currentSlotBuilder = {};
  switch (type) {
    case 0: slotsCreator = std::make_shared<SlotsCreatorTerrain>(); break;
    case 1: slotsCreator = std::make_shared<SlotsCreatorElements>(); break;
    case 2: slotsCreator = std::make_shared<SlotsCreatorSpecial>(); break;
    // An unlisted type keeps the creator of the previous call, or none if there has been no valid
    // type yet.
    default: break;
  }
  if (slotsCreator) slotsCreator->CreateSlotsWithElements(*this, section);
}

void ButtonCreateSlots::Awake() {
  RegisterMessage("OnClick", [this] { Select(); });
}

void ButtonCreateSlots::Select() {
  if (platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance) {
    ui->CreateSlots(indexType, indexSection);
  }
}

void SelectCancelInInterface::Awake() {
  RegisterMessage("OnPress", [this](const std::any& argument) {
    // The pointer form gives null instead of throwing when the message carries no bool; that is
    // handled as a release.
    const bool* pressed = std::any_cast<bool>(&argument);
    OnPress(pressed && *pressed);
  });
}

// While the press lasts, elements cannot be moved, and those not yet set up are canceled at its
// start. The release must arrive to allow moving again. Both are ignored online.
void SelectCancelInInterface::OnPress(bool pressed) {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  if (ModeController::isOnline || !controller) return;
  if (pressed) {
    BuildElementsController::canTranslate = false;
    controller->CancelSelect();
  } else {
    BuildElementsController::canTranslate = true;
  }
}
