/*
 * Turns the chosen element in a task spread over frames, and closes the control when a release
 * lands on something else. ChangeElement picks the element, and inRotate blocks both a second turn
 * and the closing check while a turn runs. The element's currentRot holds the last completed
 * angle, to which CloseList returns it.
 */
#include "builder/ControlElement.h"

#include "builder/BuildElement.h"
#include "builder/BuildElementsController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

void ControlElement::OnEnable() {
  // DestroyElement leaves this flag set, so it is cleared when the control is shown again.
  inRotate = false;
  Instantiate = platform::Ref<ControlElement>(this);
}

void ControlElement::OnDestroy() {
  if (Instantiate.Get() == this) Instantiate = {};
}

void ControlElement::ChangeElement(BuildElement* element) {
  // Choosing the same element again does not take it out of its rotate mode.
  if (currentElement && currentElement.Get() != element) currentElement->QuitRotateBlock();
  currentElement = platform::Ref<BuildElement>(element);
}

void ControlElement::CloseList() {
  BuildElement* element = currentElement.Get();
  if (!element) return;
  element->GetTransform().SetLocalEulerAngles(element->currentRot);
  element->QuitRotateBlock();
  SetOff();
}

void ControlElement::SetOff() {
  GetGameObject().SetActive(false);
  if (platform::Ref<BuildElementsController> controller = BuildElementsController::instance) {
    controller->isRotateMode = false;
  }
}

void ControlElement::DestroyElement() {
  inRotate = true;
  // Kept in a local so that the element can still be taken off after the control has closed.
  BuildElement* element = currentElement.Get();
  CloseList();
  if (element) element->TakeOffBlock();
}

void ControlElement::Update() {
  if (inRotate || !BuildElementsController::PointerEnded()) return;
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  const platform::Ray ray = camera->ScreenPointToRay(BuildElementsController::GetInput());
  platform::RaycastHit hit;
  // A release that hits nothing within 500 units leaves the control open.
  if (!platform::Physics::Raycast(ray.origin, ray.direction, &hit, 500.0f)) return;
  BuildElement* element = currentElement.Get();
  if (!element || element->state == BuildElement::State::TranslateOnObjectGreen) return;
  platform::GameObject* hitObject = hit.GetGameObject();
  if (hitObject && hitObject->GetTransform().IsChildOf(element->GetTransform())) return;
  CloseList();
}

void ControlElement::StartTurn(float angle) {
  if (inRotate || !currentElement) return;
  StartTask(Turn(angle));
}

platform::Task ControlElement::Turn(float angle) {
  BuildElementsController::changed = true;
  // The turn keeps its own reference, so it stays with this element if ChangeElement picks
  // another, and can test after each wait whether the element still exists.
  platform::Ref<BuildElement> element = currentElement;
  element->state = BuildElement::State::Rotating;
  element->SetColliders(BuildElement::CollidersState::Off);
  element->SetActiveCrossCollider(true);
  inRotate = true;
  const glm::vec3 from = element->GetTransform().LocalEulerAngles();
  const glm::vec3 to = from + glm::vec3(0.0f, angle, 0.0f);
  float t = 0.0f;
  while (t < 1.0f) {
    if (!element) co_return;
    element->GetTransform().SetLocalEulerAngles(glm::mix(from, to, t));
    // At 7 per second the turn takes about a seventh of a second: at 60 frames a second t grows by
    // about 0.117 and passes 1 after nine steps. The exact angle is set after the loop.
    t += 7.0f * platform::Time::DeltaTime();
    const platform::WaitForNextFrame next;
    co_await next;
  }
  if (!element) co_return;
  element->GetTransform().SetLocalEulerAngles(to);
  // Three physics steps at the final angle, with the probe still on, let overlaps register before
  // the element goes back to Edit.
  for (int i = 0; i < 3; ++i) {
    const platform::WaitForFixedUpdate step;
    co_await step;
  }
  if (!element) co_return;
  element->state = BuildElement::State::Edit;
  element->SetColliders(BuildElement::CollidersState::Build);
  element->SetActiveCrossCollider(false);
  element->currentRot = to;
  inRotate = false;
}
