/*
 * Turns a press message into a block on camera movement, by pointer id, for the walking camera or
 * the builder's; a release sends nothing from here.
 */
#include "builder/PanBlock.h"

#include <any>

#include "builder/TouchCamera.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/input/Input.h"
#include "rooms/CameraController.h"
#include "rooms/ModeController.h"

void PanBlock::Awake() {
  if (ModeController::isOnline) {
    platform::Object::Destroy(this);
    return;
  }
  RegisterMessage("OnPress", [this](const std::any& argument) {
    // The pointer form of any_cast gives null for a payload that is not a bool, so such a message
    // counts as a release instead of throwing.
    const bool* pressed = std::any_cast<bool>(&argument);
    OnPress(pressed && *pressed);
  });
}

void PanBlock::OnPress(bool pressed) {
  if (!pressed) return;
  if (!PropManager::IsMobilePlatform()) {
    BlockCamera(0);
    return;
  }
  // The message carries no finger id, so each touch that began in this frame is blocked.
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    if (touch.phase == platform::TouchPhase::Began) BlockCamera(touch.fingerId);
  }
}

void PanBlock::BlockCamera(int touchId) {
  if (GlobalVariables::isWalking) {
    if (CameraController* look = platform::Object::FindObjectOfType<CameraController>()) look->BlockRotate(touchId);
    return;
  }
  if (platform::Ref<TouchCamera> camera = TouchCamera::instance) camera->BlockPan(touchId);
}
