// The scope of the own player's weapon (part of Weapon): the toggle, its two transitions
// and the immediate reset. Nothing of it is sent to other players.
#include <algorithm>

#include "combat/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "core/DoFController.h"
#include "core/Events.h"
#include "platform/render/Camera.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "rooms/CameraController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerSpeedController.h"
#include "ui/InterfaceController.h"

namespace {
constexpr float kNormalFov = PlayerManager_2::FOV_NORMAL;
constexpr float kScopeInSpeed = 5.0f;
constexpr float kScopeOutSpeed = 7.0f;

// A factor of 0 or below (bad item data) zooms nothing instead of dividing by it.
float ZoomFactor(const WeaponController* controller) {
  return controller && controller->ScopeFactor > 0.0f ? controller->ScopeFactor : 1.0f;
}

// The weapon camera: the camera on the look camera's first child.
platform::Camera* WeaponCamera(const PlayerManager_2& player) {
  platform::Camera* look = player.cam_fps.Get();
  if (!look || look->GetTransform().ChildCount() == 0) return nullptr;
  return look->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::Camera>();
}

// The look camera's depth of field: a longer focal length through the scope.
void SetFocalLength(const PlayerManager_2* player, float focal) {
  if (!player) return;
  if (DoFController* focus = player->doFController.Get()) focus->FocalLength = focal;
}

void SetAimCoef(float coef) {
  if (CameraController* camera = CameraController::instance.Get()) camera->SetScopeCoef(coef);
}
}  // namespace

void Weapon::Scope() {
  bool on = false;
  if (IsScopeEnabled || IsReload()) {
    PlayerSpeedController::RemoveMod(SpeedMods::SCOPE);
    if (scopeIn_.IsRunning()) StopTask(scopeIn_);
    scopeOut_ = StartTask(TurnOffScopeRoutine());
  } else {
    PlayerSpeedController::SetMod(SpeedMods::SCOPE, ScopeSpeedCoef);
    if (scopeOut_.IsRunning()) StopTask(scopeOut_);
    scopeIn_ = StartTask(TurnOnScopeRoutine());
    on = true;
  }
  Events::OnScopeActivated(on);
  const WeaponController* controller = Controller();
  if (IsReload() || !controller || !controller->IsScopeAvailable) return;
  InterfaceController& hud = InterfaceController::Instance();
  hud.SetSpread(IsScopeEnabled ? controller->SpreadFactorInScope : controller->SpreadFactor);
  // The scope looks through the first-person camera; the switch resets the scope on its way
  // while the zoom goes on.
  if (const PlayerManager_2* player = Player(); player && player->camera_mode == 2) hud.ChangeCamera(2);
}

void Weapon::ApplyScopePose(float c, float lookFov, float weaponFov) {
  const WeaponController* controller = Controller();
  if (controller) {
    GetTransform().SetLocalPosition(controller->WeaponPosInScope * c);
    GetTransform().SetLocalEulerAngles(controller->WeaponRotInScope * c);
  }
  PlayerManager_2* player = Player();
  if (!player) return;
  if (platform::Camera* look = player->cam_fps.Get()) look->fieldOfView = lookFov;
  if (platform::Camera* weapon = WeaponCamera(*player)) weapon->fieldOfView = weaponFov;
}

platform::Task Weapon::TurnOnScopeRoutine() {
  IsScopeEnabled = true;
  for (float t = 0.0f; t < 1.0f; t += platform::Time::DeltaTime() * kScopeInSpeed) {
    const WeaponController* controller = Controller();
    const float c = std::clamp(t, 0.0f, 1.0f);
    const float look = kNormalFov + (kNormalFov / ZoomFactor(controller) - kNormalFov) * c;
    const bool separate = controller && controller->separateWeaponCameraFov;
    ApplyScopePose(c, look, separate ? kNormalFov + (controller->weaponCameraFov - kNormalFov) * c : look);
    co_await platform::WaitForNextFrame{};
  }
  const WeaponController* controller = Controller();
  const float zoom = ZoomFactor(controller);
  SetAimCoef(zoom);
  const bool separate = controller && controller->separateWeaponCameraFov;
  ApplyScopePose(1.0f, kNormalFov / zoom, separate ? controller->weaponCameraFov : kNormalFov / zoom);
  SetFocalLength(Player(), DoFController::scopeFocal);
  IsScopeEnabled = true;
}

platform::Task Weapon::TurnOffScopeRoutine() {
  IsScopeEnabled = false;
  for (float t = 0.0f; t < 1.0f; t += platform::Time::DeltaTime() * kScopeOutSpeed) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    const float zoomed = kNormalFov / ZoomFactor(Controller());
    const float fov = zoomed + (kNormalFov - zoomed) * c;
    ApplyScopePose(1.0f - c, fov, fov);
    co_await platform::WaitForNextFrame{};
  }
  TurnOffScope();
}

void Weapon::TurnOffScope() {
  if (!IsMine()) return;
  PlayerSpeedController::RemoveMod(SpeedMods::SCOPE);
  SetAimCoef(1.0f);
  ApplyScopePose(0.0f, kNormalFov, kNormalFov);
  SetFocalLength(Player(), DoFController::normalFocal);
  IsScopeEnabled = false;
}
