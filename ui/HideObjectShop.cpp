/*
 * Scales an item by where its position falls across the screen. Start derives the fade limits and
 * the scale factor that LateUpdate relies on; each LateUpdate then projects the position and runs
 * a small state machine, with one hiding state per edge and a return to VISIBLE between them. The
 * camera is shared by all items.
 */
#include "ui/HideObjectShop.h"

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

void HideObjectShop::Start() {
  // Runs once per item: a second pass would divide the edges by the aspect again and could take a
  // shrunken scale as the full one.
  if (!isCreated) {
    const int height = platform::Screen::Height();
    const float a = height > 0 ? static_cast<float>(platform::Screen::Width()) / static_cast<float>(height) : 1.0f;
    myScale = GetTransform().LocalScale().x;
    scale = myScale / Fade;
    // At aspect 2, edges of 0.2 and 0.8 become 0.1 and 0.9.
    leftEdge = leftEdge / a;
    rightEdge = 1.0f - (1.0f - rightEdge) / a;
    offset = leftEdge - Fade;
    offset1 = rightEdge + Fade;
    isCreated = true;
  }
  SetState(State::VISIBLE);
}

void HideObjectShop::SetState(State next) {
  state = next;
  if (next == State::VISIBLE) GetTransform().SetLocalScale(glm::vec3(myScale));
}

void HideObjectShop::Shrink(float visiblePart) {
  // scale is myScale / Fade, so a visible part of 0.02 gives half size; the limits stop the item
  // from turning negative or outgrowing myScale.
  GetTransform().SetLocalScale(glm::vec3(std::min(scale * std::clamp(visiblePart, 0.0f, Fade), myScale)));
}

platform::Camera* HideObjectShop::ChooseCamera(platform::Camera* fallback) {
  // The first item to find a camera decides for the others; a new choice is made once the
  // reference is empty.
  if (!cameraConvert) {
    platform::Camera* chosen = fallback ? fallback : platform::Camera::Main();
    if (chosen) cameraConvert = platform::Ref<platform::Camera>(chosen);
  }
  return cameraConvert.Get();
}

void HideObjectShop::LateUpdate() {
  platform::Camera* camera = ChooseCamera(defaultCamera.Get());
  const int width = platform::Screen::Width();
  if (!camera || width <= 0) return;
  myPosWorld = GetTransform().Position();
  const float x = camera->WorldToScreenPoint(myPosWorld).x / static_cast<float>(width);
  posScreenX = x;
  switch (state) {
    case State::VISIBLE:
      if (x <= leftEdge)
        state = State::HIDING;
      else if (x >= rightEdge)
        state = State::HIDING2;
      break;
    case State::HIDING:
      if (x > leftEdge)
        SetState(State::VISIBLE);
      else
        Shrink(x - offset);
      break;
    case State::HIDING2:
      if (x < rightEdge)
        SetState(State::VISIBLE);
      else
        Shrink(offset1 - x);
      break;
  }
}
