/*
 * Turns the pointer into shared editing state: the object under it, the hit point and the surface
 * normal. Update writes these three together or, without a main camera or a hit, leaves all three
 * alone, so they describe one and the same hit. They are static and outlive a controller, which is
 * why ResetForTests clears them by hand. SetRotateElement and CancelSelect act on scene objects
 * that may be unset.
 */
#include "builder/BuildElementsController.h"

#include "builder/BindingsOnElement.h"
#include "builder/BuildElement.h"
#include "builder/ControlElement.h"
#include "core/PropManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

glm::vec3 BuildElementsController::GetInput(int) {
  if (!PropManager::IsMobilePlatform()) return platform::Input::MousePosition();
  if (platform::Input::TouchCount() == 0) return glm::vec3(0.0f);
  return glm::vec3(platform::Input::GetTouch(0).position, 0.0f);
}

bool BuildElementsController::PointerBegan() {
  if (!PropManager::IsMobilePlatform()) return platform::Input::GetMouseButtonDown(0);
  return platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Began;
}

bool BuildElementsController::PointerEnded() {
  if (!PropManager::IsMobilePlatform()) return platform::Input::GetMouseButtonUp(0);
  // Looks at each touch, not just touch 0 as PointerBegan does, so lifting a second finger also
  // counts as an end. A canceled touch counts too; otherwise a press interrupted by the system
  // would never be seen to end.
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::TouchPhase phase = platform::Input::GetTouch(i).phase;
    if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled) return true;
  }
  return false;
}

void BuildElementsController::Awake() { instance = platform::Ref<BuildElementsController>(this); }

void BuildElementsController::OnDestroy() {
  // Clears the reference only if it still points here, so a controller that has already taken over
  // in its own Awake stays registered.
  if (instance.Get() == this) instance = {};
}

void BuildElementsController::Update() {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  const platform::Ray ray = camera->ScreenPointToRay(GetInput());
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(ray.origin, ray.direction, &hit, kRayLength, layers,
                                  platform::QueryTriggerInteraction::Ignore)) {
    return;
  }
  // To the millimetre: the physics engine's float noise would tip the grid's halves.
  worldPosMouse = glm::round(hit.point * 1000.0f) / 1000.0f;
  raycastObject = hit.GetGameObject();
  // Rounded to four decimals so that a nearly axis-aligned normal becomes exact: 0.99999 turns
  // into 1 and 0.00003 into 0.
  normalVector = glm::round(hit.normal * 10000.0f) / 10000.0f;
}

void BuildElementsController::SetRotateElement(bool state, BuildElement* element) {
  isRotateMode = state;
  ControlElement* control = rotateControl ? rotateControl->GetComponent<ControlElement>() : nullptr;
  if (!state) {
    if (control) control->CloseList();
    return;
  }
  if (!rotateControl) return;
  rotateControl->SetActive(true);
  // The component is fetched again and the list filled only after the control has been made
  // active.
  if ((control = rotateControl->GetComponent<ControlElement>())) control->ChangeElement(element);
}

void BuildElementsController::CancelSelect() {
  if (!parentElements) return;
  for (BuildElement* element : parentElements->GetComponentsInChildren<BuildElement>(true)) {
    if (element->state != BuildElement::State::Setuped) element->CancelSelect();
  }
}

void BuildElementsController::ResetForTests() {
  instance = {};
  loadIsTrue = false;
  raycastObject = {};
  normalVector = worldPosMouse = glm::vec3(0.0f);
  listBindings.clear();
  changed = false;
  canTranslate = true;
}
