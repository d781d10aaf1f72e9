// The jump button of the battle-royale panel: when it shows in the UFO, the forced drop at the
// map's end, the jump out of the UFO with the camera's glide into the fall, and the switches
// between free fall and the flier.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/GlobalVariables.h"
#include "core/QuelYielders.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "rooms/CameraController.h"
#include "rooms/NetworkController.h"
#include "rooms/PlayerManager_2.h"
#include "ui/InterfaceController.h"

namespace {

using StartState = BattleRoyaleController::StartPlayerState;
using BattleRoyale::PlayerFlightController;

bool InUfo() { return BattleRoyaleController::startPlayerState == StartState::IN_UFO; }

void EnableControls() {
  if (CameraController* camera = CameraController::instance.Get()) camera->EnablePlayerControls(true);
}

// Null without an own avatar or its camera. The glide asks again on each frame, so a camera that
// disappears midway only skips that frame's movement.
platform::Transform* ThirdPersonCamera() {
  PlayerManager_2* avatar = PlayerManager_2::Mine();
  platform::Camera* camera = avatar ? avatar->cam_tps.Get() : nullptr;
  return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

bool BattleRoyalePanel::IsFlyButtonActiv() const {
  const platform::GameObject* button = _buttonOut.Get();
  // Checks the whole hierarchy: an active button below a hidden parent does not count as showing.
  return button && button->ActiveInHierarchy();
}

void BattleRoyalePanel::ShowButtonFace(int face) {
  platform::GameObject* button = _buttonOut.Get();
  if (!button) return;
  platform::Transform& faces = button->GetTransform();
  // Switches at most the first two children and leaves further ones alone. Face 1 hides child 0
  // and shows child 1; a button with fewer children is tolerated.
  for (int i = 0; i < 2 && i < faces.ChildCount(); ++i)
    faces.GetChild(i)->GetGameObject().SetActive(i == face);
}

void BattleRoyalePanel::OnPlayerLanded() {
  if (platform::GameObject* button = _buttonOut.Get()) button->SetActive(false);
}

// Runs from the end of the warm-up in a fixed order: wait for land below, show the button, allow
// time for a jump, then force the drop. The earliest forced drop comes 5.2 seconds after land is
// found, 0.2 before the button and 5 after it.
platform::Task BattleRoyalePanel::JumpButtonTask() {
  co_await platform::WaitForNextFrame();
  // A missing scene counts as no land yet, so the task keeps waiting for the scene to appear
  // instead of ending.
  co_await platform::WaitUntil([] {
    const BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get();
    return scene && scene->CheckLandUnderUFO();
  });
  co_await QuelYielders::WaitForSeconds(JumpButtonDelay);
  if (platform::GameObject* button = _buttonOut.Get()) button->SetActive(true);
  co_await QuelYielders::WaitForSeconds(ForcedJumpDelay);
  // Here a missing scene ends the wait, unlike above. The wait also ends when the UFO reaches the
  // map's end or the player has left it; the check below tells these cases apart.
  co_await platform::WaitWhile([] {
    const BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get();
    return scene && !scene->CheckEndMapInUFO() && InUfo();
  });
  // A player who never jumped is dropped before the UFO leaves the land.
  if (!InUfo()) co_return;
  if (BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get()) scene->EndUfo();
}

void BattleRoyalePanel::OnJumpOutClick() {
  // In the air the button is a toggle, and each press shows the face of the mode it switches to.
  // Any state other than the three listed ignores the press.
  switch (BattleRoyaleController::startPlayerState) {
    case StartState::IN_UFO: JumpOutOfUfo(); break;
    case StartState::FLY_PARASHUTE:
      ShowButtonFace(0);
      PlayerFlightController::FlyFree();
      break;
    case StartState::FLY_FREE:
      ShowButtonFace(1);
      PlayerFlightController::FlyOnParashute();
      break;
    default: break;
  }
}

void BattleRoyalePanel::JumpOutOfUfo() {
  // The state stays IN_UFO while the camera glides: a second press (or the drop at the map's
  // end) must not start a second jump.
  if (_handOver.IsRunning()) return;
  PlayerManager_2* avatar = PlayerManager_2::Mine();
  if (!avatar) {
    platform::Log::Warning("BattleRoyalePanel: no own avatar to jump out of the UFO");
    return;
  }
  BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get();
  platform::Transform& body = avatar->GetTransform();
  // Read before the avatar leaves its parent, as the fallback for a missing spawn point.
  const glm::vec3 inUfo = body.Position();
  // Detached with its world position kept, so the UFO no longer carries the avatar along when the
  // new position is set.
  body.SetParent(nullptr, true);
  const platform::Transform* spawn = NetworkController::SelectSpawnFrom(BattleRoyaleScene::START_SPAWNS);
  body.SetPosition(spawn ? spawn->Position() : inUfo);  // a map without jump points: straight down
  const platform::GameObject* heading = nullptr;
  // The orbit camera gives the heading if there is one, otherwise the UFO itself. Only the turn
  // about the vertical axis is taken: a camera at pitch 30 and yaw 90 leaves the avatar upright at
  // (0, 90, 0).
  if (scene) heading = scene->ufo.orbitCamera ? scene->ufo.orbitCamera.Get() : scene->ufo.ufoTransform.Get();
  if (heading) body.SetEulerAngles({0.0f, heading->GetTransform().EulerAngles().y, 0.0f});
  BattleRoyaleScene::SetAvatarCollider(*avatar, true);
  GlobalVariables::currentPlayer = platform::Ref<platform::GameObject>(&avatar->GetGameObject());
  EnableControls();
  InterfaceController::Instance().ActiveJumpUFOUI();
  // The kept handle is what the check at the top tests while the state is still IN_UFO.
  _handOver = StartTask(CameraHandOver());
}

platform::Task BattleRoyalePanel::CameraHandOver() {
  const BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get();
  const platform::Ref<platform::GameObject> camera = scene ? scene->ufo.orbitCamera : platform::Ref<platform::GameObject>{};
  if (camera) {
    const glm::vec3 startPosition = camera->GetTransform().Position();
    const glm::quat startRotation = camera->GetTransform().Rotation();
    float t = 0.0f;
    // The camera is tested on each pass because it can be destroyed while the task waits for the
    // next frame.
    while (t < 1.0f && camera) {
      if (const platform::Transform* target = ThirdPersonCamera()) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Blends from the fixed start towards the target's current pose, so the glide ends at a
        // falling avatar and not at the place it left.
        camera->GetTransform().SetPosition(startPosition + (target->Position() - startPosition) * k);
        camera->GetTransform().SetRotation(glm::slerp(startRotation, target->Rotation(), k));
      }
      t += HandOverSpeed * platform::Time::DeltaTime();
      co_await platform::WaitForNextFrame();
    }
    // The loop ends before drawing t at 1 or above. With frames of 0.1 s, t runs 0, 0.3, 0.6, 0.9
    // and then 1.2, so this snap closes the last tenth before the camera is switched off.
    if (camera) {
      if (const platform::Transform* target = ThirdPersonCamera()) {
        camera->GetTransform().SetPosition(target->Position());
        camera->GetTransform().SetRotation(target->Rotation());
      }
      camera->SetActive(false);
    }
  }
  EnableControls();
  // Reached with or without an orbit camera. Leaving IN_UFO here lets JumpButtonTask finish
  // without a forced drop and turns the button into the toggle. It comes before the landing check
  // and FlyFree, so both run with the new state.
  BattleRoyaleController::startPlayerState = StartState::FLY_PARASHUTE;
  ShowButtonFace(0);
  if (BattleRoyaleScene* live = BattleRoyaleScene::instance.Get()) live->CheckPlayerLanding();
  PlayerFlightController::FlyFree();
}
