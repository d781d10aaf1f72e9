/*
 * Gives the training script one place to move the avatar, turn its view and play its animations.
 * The camera, animator, hand and shake come from a hook as optional parts; without them the calls
 * do nothing or fall back to the avatar's own transform. The two coroutines are awaited inside
 * longer sequences and look the player up through the shared reference, so they survive the
 * avatar's end.
 */
#include "bots/training/TrainingPlayer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bots/training/SphericalBlend.h"
#include "bots/training/TrainingScenePanel.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace Training {
namespace {
constexpr float kFovStart = 40.0f;
constexpr float kFovEnd = 20.0f;
}  // namespace

void TrainingPlayer::Awake() {
  Player = platform::Ref<TrainingPlayer>(this);
  // Fetched before the avatar is hidden; the later calls rely on this one set of parts.
  // WakeUpSequence is what shows the avatar again.
  if (TrainingHooks::avatarParts) _parts = TrainingHooks::avatarParts(GetGameObject());
  GetGameObject().SetActive(false);
}

void TrainingPlayer::OnDestroy() {
  if (Player.Get() == this) Player = nullptr;
}

void TrainingPlayer::StopAll() {
  // Used by the skip, which must stop the player's tasks before it finishes the training.
  if (TrainingPlayer* player = Player.Get()) player->StopAllTasks();
}

glm::vec3 TrainingPlayer::Position() const { return GetTransform().Position(); }
void TrainingPlayer::SetPosition(const glm::vec3& position) { GetTransform().SetPosition(position); }
glm::quat TrainingPlayer::Rotation() const { return GetTransform().Rotation(); }
void TrainingPlayer::SetRotation(const glm::quat& rotation) { GetTransform().SetRotation(rotation); }

void TrainingPlayer::SetActive(bool on) { GetGameObject().SetActive(on); }

void TrainingPlayer::SetAnimSpeed(float value) {
  if (_parts.animator) _parts.animator->speed = value;
}

void TrainingPlayer::OpenDoorAnimation() {
  if (!_parts.animator) return;
  _parts.animator->SetInteger("weapon", 1000);
  _parts.animator->CrossFadeInFixedTime("open_door", 0.0f);
}

void TrainingPlayer::HoldCatAnimation() {
  if (_parts.animator) _parts.animator->CrossFadeInFixedTime("hold_cat", 0.2f);
}

void TrainingPlayer::StartShake() {
  if (_parts.shake) _parts.shake(ShakeSeconds);
}

glm::vec3 TrainingPlayer::CameraForward() const {
  return _parts.camera ? _parts.camera->GetTransform().Forward() : GetTransform().Forward();
}

glm::vec3 TrainingPlayer::CameraPosition() const {
  return _parts.camera ? _parts.camera->GetTransform().Position() : GetTransform().Position();
}

// Runs nested in the script's task: every frame it finds the player anew (the avatar may
// be gone) and never touches `this` after a wait.
platform::Task TrainingPlayer::SmothFOVReducing() {
  auto camera = [] { return Player ? Player->_parts.camera : nullptr; };
  // Begins at the camera's current angle, so the first blend causes no jump.
  const float start = camera() ? camera()->fieldOfView : kFovStart;
  float timer = 0.0f;
  while (timer <= 1.0f) {
    // Runs for about two seconds, the second phase for one. From a start of 60, half way gives 50;
    // the clamp makes the last frame land on exactly 40.
    timer += 0.5f * platform::Time::DeltaTime();
    if (platform::Camera* cam = camera()) cam->fieldOfView = start + (kFovStart - start) * std::clamp(timer, 0.0f, 1.0f);
    co_await nullptr;
  }
  // The white fade starts with the second zoom and so covers it, from 40 down to 20 degrees.
  if (TrainingScenePanel* panel = TrainingScenePanel::instance.Get()) panel->WhiteFaderActive();
  timer = 0.0f;
  while (timer <= 1.0f) {
    timer += platform::Time::DeltaTime();
    if (platform::Camera* cam = camera()) cam->fieldOfView = kFovStart + (kFovEnd - kFovStart) * std::clamp(timer, 0.0f, 1.0f);
    co_await nullptr;
  }
}

// Undoes what the cutscene left on the avatar: the door animation's weapon value, the narrowed
// view and any local turn of the camera. The body then takes over the point's position and
// rotation.
void TrainingPlayer::SettingsAfterBlackhole(const platform::Transform& point) {
  if (_parts.animator) _parts.animator->SetInteger("weapon", 0);
  if (_parts.camera) {
    _parts.camera->fieldOfView = YardFieldOfView;
    _parts.camera->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
}

void TrainingPlayer::LookToObject(float t, const glm::vec3& target, const glm::vec3& start) {
  glm::vec3 toTarget = target - CameraPosition();
  const float length = glm::length(toTarget);
  // Too short a vector cannot be normalised; zero is passed on instead, and Slerp then blends
  // linearly.
  toTarget = length > 1e-5f ? toTarget / length : glm::vec3(0.0f);
  const glm::vec3 view = Slerp(start, toTarget, t);
  const glm::vec3 angles = platform::Quaternions::ToEuler(platform::Quaternions::LookRotation(view));
  // The view is handed over as angles through the hook; this method does not turn the camera
  // itself.
  TrainingHooks::Call(TrainingHooks::setLookAngles, angles);
}

platform::Task TrainingPlayer::LookToObjectCoroutine(float speed, platform::Ref<platform::GameObject> target) {
  // The starting view is taken once, before the first wait. Blending from the current view instead
  // would speed the turn up as it goes.
  const glm::vec3 start = Player ? Player->CameraForward() : glm::vec3(0.0f, 0.0f, 1.0f);
  float timer = 0.0f;
  co_await nullptr;
  for (;;) {
    timer += platform::Time::DeltaTime() * speed;
    TrainingPlayer* player = Player.Get();
    if (!player) co_return;
    // The turn is applied before the end is tested, so the last call has a timer above 1, which
    // Slerp clamps, and ends on the target. At speed 2 this takes about half a second.
    if (platform::GameObject* object = target.Get()) player->LookToObject(timer, object->GetTransform().Position(), start);
    if (timer > 1.0f) co_return;
    co_await nullptr;
  }
}

}  // namespace Training
