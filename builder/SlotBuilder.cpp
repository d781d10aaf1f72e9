/*
 * Runs the palette slots: selection, the count label and the making of elements by dragging. A
 * press on an element slot arms it, and Update then watches the pointer until it crosses the
 * palette edge and makes the element once. A click on a terrain slot selects it, which records it
 * in the interface as the current slot. The counts come from the shared MyElements and
 * UsedElements, and a label follows a change there only when UpdateCount runs again.
 */
#include "builder/SlotBuilder.h"

#include <any>

#include "builder/BlocksParamsData.h"
#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "builder/BuilderInterfaceController.h"
#include "core/PropManager.h"
#include "platform/render/Screen.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"

void SlotBuilder::Awake() {
  if (platform::Transform* select = GetTransform().Find("Select")) selectSprite = &select->GetGameObject();
}

void SlotBuilder::SelectSlot() {
  platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance;
  if (ui) {
    // The listed slots are cleared before this one is marked, as this slot may be in the list
    // itself; the other order would undo the selection.
    for (SlotBuilder* slot : ui->Slots()) slot->DeselectSlot();
  }
  state = State::Selected;
  if (selectSprite) selectSprite->SetActive(true);
  if (!ui) return;
  ui->currentSlotBuilder = platform::Ref<SlotBuilder>(this);
  const std::string descriptionKey = PropManager::GetItemString(nameElement, "DescriptionKey");
  // The key is tested first, so an item without a description passes false and an empty text.
  const bool known = platform::Localization::Exists(descriptionKey);
  ui->ShowTextField(known, known ? platform::Localization::Get(descriptionKey) : "");
}

void SlotBuilder::DeselectSlot() {
  state = State::Idle;
  if (selectSprite) selectSprite->SetActive(false);
}

std::string SlotBuilder::CountText(const std::string& name) {
  auto owned = BuilderController::MyElements.find(name);
  if (owned == BuilderController::MyElements.end()) return "";
  const DidArere::BlocksParamsItem* item = DidArere::BlocksParamsData::GetItemByKey(name);
  if (item && item->IsInfiniteCount()) return "\xE2\x88\x9E";
  // Indexing a name without an entry yields 0, so 5 owned and none used reads "5/5", and with 2
  // used "3/5".
  const int used = BuilderController::UsedElements[name];
  return std::to_string(owned->second - used) + "/" + std::to_string(owned->second);
}

void SlotBuilder::UpdateCount() {
  if (!BuilderController::MyElements.contains(nameElement)) return;
  if (platform::Transform* count = GetTransform().Find("Count")) {
    if (auto* label = count->GetGameObject().GetComponent<platform::UILabel>()) label->SetText(CountText(nameElement));
  }
  if (platform::Transform* indicator = GetTransform().Find("Indicator")) {
    const bool remaining = BuilderController::UsedElements[nameElement] < BuilderController::MyElements[nameElement];
    indicator->GetGameObject().SetActive(indicatorFullUsing && remaining);
  }
}

void SlotBuilderElements::Awake() {
  SlotBuilder::Awake();
  RegisterMessage("OnPress", [this](const std::any& argument) {
    const bool* pressed = std::any_cast<bool>(&argument);
    OnPress(pressed && *pressed);
  });
}

void SlotBuilderElements::OnPress(bool pressed) {
  platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance;
  // Saved at the press, so that Update can put the palette back after the drag has scrolled it.
  if (pressed && ui && ui->scroll) scrollStartPos = ui->scroll->GetTransform().LocalPosition();
  pressed_ = pressed;
  state = pressed ? State::WaitCreate : State::Idle;
}

void SlotBuilderElements::Update() {
  if (!pressed_) return;
  const int width = platform::Screen::Width();
  if (width <= 0) return;
  const glm::vec3 pointer = BuildElementsController::GetInput();
  // On a screen 1000 pixels wide the element is made once x drops below 700; at 700 the pointer
  // still counts as inside the palette.
  if (pointer.x / static_cast<float>(width) >= kPaletteEdge) return;
  // Disarmed before the element is made, so one press makes at most one.
  pressed_ = false;
  state = State::Idle;
  CreateElement();
  // The drag left the palette where it was.
  platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance;
  if (ui && ui->scroll) ui->scroll->GetTransform().SetLocalPosition(scrollStartPos);
}

platform::GameObject* SlotBuilderElements::CreateElement() {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  const glm::vec3 rotation = controller ? controller->startRotation : glm::vec3(0.0f);
  platform::Transform* parent = parentElement ? &parentElement->GetTransform() : nullptr;
  platform::GameObject* made = platform::Resources::Instantiate(folderPath + nameElement, glm::vec3(0.0f, -1000.0f, 0.0f),
                                                                platform::Quaternions::Euler(rotation), parent);
  if (!made) return nullptr;
  // The pose is set again in local terms, so it holds relative to the parent, far below the map
  // until the element is moved.
  made->GetTransform().SetLocalPosition({0.0f, -1000.0f, 0.0f});
  made->GetTransform().SetLocalEulerAngles(rotation);
  made->GetTransform().SetLocalScale(glm::vec3(1.0f));
  made->SetName(nameElement);
  // Taken before Init, which can refuse the element; if the object is destroyed there, the Ref
  // gives null instead of a dangling pointer.
  platform::Ref<platform::GameObject> alive(made);
  if (auto* element = made->GetComponent<BuildElement>()) {
    element->parentElement = parentElement;
    element->currentRot = rotation;
    element->Init();
  }
  return alive.Get();
}

void SlotBuilderTerrain::Awake() {
  SlotBuilder::Awake();
  RegisterMessage("OnClick", [this] { SelectSlot(); });
}
