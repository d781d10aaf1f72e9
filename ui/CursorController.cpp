/*
 * Reduces four static flags, the open-panel count and the battle state to one record: locked and
 * hidden, or free and visible. Each game event sets or clears its flag and calls ChangeState,
 * which decides anew from all of them, so clearing one reason does not lock the cursor while
 * another still holds. Because everything is static, callers need no instance.
 */
#include "ui/CursorController.h"

#include <array>

#include "match/BattleController.h"
#include "platform/input/Input.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerEmotionController.h"
#include "server/poki/WebGLSocialHandler.h"
#include "ui/MenuController.h"

namespace {

constexpr std::array<std::string_view, 4> kSpecialScenes{"GaragePlayer", "DevConsole", "KickScene", "App"};
}  // namespace

void CursorController::ResetForTests() {
  _isSpecialMap = _isNeedCursor = _isDead = _isMatchEnd = false;
  locked_ = false;
  visible_ = true;
  subscribed_ = false;  // the emotion notifications are reset with it
}

// The listeners call static methods and are keyed by the address of a static flag, so they depend
// on no single component; later instances return early and do not subscribe twice.
void CursorController::Awake() {
  // Emotions want the cursor while they play; these stay for the whole run.
  if (subscribed_) return;
  subscribed_ = true;
  PlayerEmotionController::onEmotionStart += {ListenerKey::Slot(&subscribed_, 0), [] { UnlockCursor(); }};
  PlayerEmotionController::onEmotionEnd += {ListenerKey::Slot(&subscribed_, 1), [] { LockCursor(); }};
}

void CursorController::Update() { _lastButtonState = platform::Input::GetMouseButton(0); }

void CursorController::PlayerDead() {
  _isDead = true;
  ChangeState();
}
void CursorController::PlayerRespawned() {
  _isDead = false;
  ChangeState();
}
void CursorController::MatchEnd() {
  _isMatchEnd = true;
  ChangeState();
}
void CursorController::UnlockCursor() {
  _isNeedCursor = true;
  ChangeState();
}
void CursorController::LockCursor() {
  _isNeedCursor = false;
  ChangeState();
}

// With no panel open the answer is true outside an active battle and false during one; the
// tutorial answers false even with panels open.
bool CursorController::IsMenu() {
  if (ModeController::Mode() == GameMode::Tutorial) return false;
  const platform::Ref<MenuController> menu = MenuController::Instance();
  const int open = menu ? menu->OpenedMenuCount() : 0;
  return !(open == 0 && BattleController::IsBattleActive());
}

bool CursorController::IsNone() {
  if (_isSpecialMap || IsMenu()) return true;
  return _isMatchEnd || _isDead || _isNeedCursor;
}

// Death, match end, a special scene or a menu frees the cursor whatever _isNeedCursor says. On
// mobile web the record is left as it was.
void CursorController::ChangeState() {
  if (WebGLSocialHandler::IsWebGLMobile()) return;
  if (!_isSpecialMap && !IsMenu() && !_isMatchEnd && !_isDead) {
    if (_isNeedCursor)
      SetNoneState();
    else
      SetLockedState();
  } else {
    SetNoneState();
  }
}

void CursorController::SetNoneState() {
  locked_ = false;
  visible_ = true;
}

void CursorController::SetLockedState() {
  locked_ = true;
  visible_ = false;
}

// Names must match exactly. Only flags change here; the record follows at the next ChangeState.
void CursorController::CheckScene(std::string_view scene) {
  _isSpecialMap = false;
  for (std::string_view special : kSpecialScenes)
    if (scene == special) _isSpecialMap = true;
  _isNeedCursor = _isDead = _isMatchEnd = false;
}
