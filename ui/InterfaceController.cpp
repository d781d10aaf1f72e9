/*
 * Routes HUD requests to scene widgets and records many of them in plain fields, so the state can
 * be read even where a widget is not set. Awake registers the HUD and hides what must not flash
 * up; Start adds the block value bar and subscribes to the match events, which OnDestroy undoes.
 * Group methods such as ActivateGameUI are built from the smaller switches, and these go through
 * Show, which ignores empty references. Camera feedback works on the own avatar or the main camera
 * instead of HUD objects.
 */
#include "ui/InterfaceController.h"

#include <algorithm>
#include <random>

#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/Object.h"
#include "platform/render/Camera.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/TransformShaker.h"
#include "ui/ChangeCameraNames.h"
#include "ui/InterfaceWidgets.h"

namespace {
// A function-local static is constructed on first use, so Instance does not depend on the order in
// which other globals are initialised.
platform::Ref<InterfaceController>& Stored() {
  static platform::Ref<InterfaceController> hud;
  return hud;
}
constexpr glm::vec3 kOffCentre{-60.0f, -40.0f, 0.0f};
}  // namespace

InterfaceController& InterfaceController::Instance() {
  if (InterfaceController* hud = Stored().Get()) return *hud;
  // Returned without being stored, since Awake does the storing; a HUD that has not woken yet is
  // searched for on each call.
  if (auto* found = platform::Object::FindObjectOfType<InterfaceController>()) return *found;
  // No HUD in the scene: a headless one keeps what callers ask of it.
  platform::GameObject* object = platform::GameObject::Create(HudName);
  return *object->AddComponent<InterfaceController>();
}

void InterfaceController::AnglesMarks::ShowBlood(platform::GameObject* attacker) {
  // Counted before the lookup, so the count also rises where no effects object is set.
  ++blood;
  if (InterfaceEffectAngles* angles = effects.Get()) angles->ShowBlood(attacker);
}

void InterfaceController::AnglesMarks::ShowHealth() {
  ++health;
  if (InterfaceEffectAngles* angles = effects.Get()) angles->ShowHealth();
}

void InterfaceController::Awake() {
  Stored() = this;
  Show(scopeButton, false);
  Show(BuildButton, false);
  SetMessage("", false);
}

void InterfaceController::Start() {
  // Awake hid the button; the mode decides here whether it comes back.
  Show(BuildButton, ModeController::IsCustomCraftedMapMode());
  // The bar under the sight that shows a block's life as it is hit.
  if (PropManager::GetConfigBool(JKEY_VALUE_BAR) && sight) {
    std::optional<platform::ObjectTemplate> resource = platform::Resources::LoadTemplate(ValueBar::PATH);
    platform::GameObject* made = resource ? resource->Instantiate(&sight->GetTransform()) : nullptr;
    ValueBar* bar = made ? made->GetComponent<ValueBar>() : nullptr;
    if (bar) {
      made->GetTransform().SetLocalPosition({0.0f, -23.0f, 0.0f});
      ValueBar::InCenterOfScreen = platform::Ref<ValueBar>(bar);
      // Hidden through its alpha while the object stays active, because ValueBar::SetValue starts
      // an animation just for an object active in the hierarchy.
      bar->SetVisible(false);
    } else {
      platform::Log::Error("InterfaceController: no value bar resource \"{}\"", ValueBar::PATH);
    }
  }
  Events::OnMatchCompleted.Add({this, &InterfaceController::OnMatchCompleted});
  Events::onMyPlayerDeath.Add({this, &InterfaceController::OnMyPlayerDeath});
}

void InterfaceController::OnDestroy() {
  // Must name the same object and method as in Start, otherwise the event would keep calling a
  // destroyed HUD.
  Events::OnMatchCompleted.Remove({this, &InterfaceController::OnMatchCompleted});
  Events::onMyPlayerDeath.Remove({this, &InterfaceController::OnMyPlayerDeath});
}

void InterfaceController::OnMatchCompleted() {
  Show(PauseButton, false);
  ActivateGameUI(false);
}

void InterfaceController::OnMyPlayerDeath() { ActivateGameUI(false); }

void InterfaceController::Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.Get()) live->SetActive(shown);
}

void InterfaceController::SetMessage(const std::string& text, bool isActive) {
  message = text;
  platform::UILabel* label = _gameMessage.Get();
  if (label) label->SetText(text);
  HudTween* tween = _gameMessageTween.Get();
  // Rewinding first lets a message that follows another play its tween from the beginning.
  if (tween) tween->ResetToBeginning();
  if (isActive) {
    if (tween) tween->PlayForward();
  } else if (label) {
    // An inactive message has no tween playing forward, so the label is made transparent directly.
    label->SetAlpha(0.0f);
  }
}

void InterfaceController::ActivatePanelPlayer(bool shown) {
  panelPlayerShown = shown;
  Show(InGamePlayerPanel, shown);
}

void InterfaceController::ActivateInventory(bool shown) {
  Show(_padInventory, shown);
  Show(_hPBarBack, shown);
}

void InterfaceController::ActivateMinimap(bool shown) { Show(minimap, shown); }

void InterfaceController::ActivateGameUI(bool shown) {
  gameUiShown = shown;
  ActivatePanelPlayer(shown);
  ActivateMinimap(shown);
}

void InterfaceController::ActiveJumpUFOUI() {
  // Before landing the player panel is up, while the inventory, the health bar's back and the top
  // right group stay hidden; ActiveLandUI brings these back and adds the build button.
  ActivatePanelPlayer(true);
  ActivateInventory(false);
  Show(AnchorTopRight, false);
}

void InterfaceController::ActiveLandUI() {
  ActivatePanelPlayer(true);
  ActivateInventory(true);
  Show(BuildButton, true);
  Show(AnchorTopRight, true);
}

namespace {
// Below the panel's direct children everything goes off, except the movement controls,
// whose subtrees are left as they are.
void HideExceptControls(platform::Transform& node, int depth) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    platform::Transform* child = node.GetChild(i);
    const std::string& name = child->GetGameObject().Name();
    if (name == "LeftJoystickField" || name == "LeftJoystick" || name == "Jump") continue;
    // Depth 0 is the panel's direct children, which stay on as containers; from depth 1 on,
    // objects go off. A control therefore stays visible as a child or grandchild of the panel,
    // while one nested deeper goes dark with its parent.
    if (depth >= 1) child->GetGameObject().SetActive(false);
    HideExceptControls(*child, depth + 1);
  }
}
}  // namespace

void InterfaceController::HideMainPanelExcludeControls() {
  if (platform::GameObject* panel = InGamePlayerPanel.Get()) HideExceptControls(panel->GetTransform(), 0);
  Show(mainPanel, false);
}

void InterfaceController::HitIndicator() {
  ++hitIndicators;
  Show(hitIndicator, true);
  ++hapticTicks;  // a medium impact on devices with haptics; the headless client counts it
}

void InterfaceController::HitCamera() {
  ++hitShakes;
  PlayerManager_2* avatar = GlobalVariables::myPlayerManager();
  if (!avatar) return;
  // Mode 1 is the first-person view, shaken here through the main camera; in other modes the
  // avatar's own shaker does the work.
  if (avatar->camera_mode != 1) {
    if (TransformShaker* shaker = avatar->shakerTps.Get()) shaker->StartShake(ThirdPersonShakeSeconds);
    return;
  }
  // Two shakes at once would write different angles to the same camera, so the running one is
  // stopped before the next starts.
  if (_hitShake.IsRunning()) StopTask(_hitShake);
  _hitShake = StartTask(HitShake());
}

// Tilts the main camera by two random whole angles from -2 to 1 degrees and back. t rises by 10
// per second, so each half takes about 0.1 seconds; k climbs from 0 to 1 in the first half and
// falls back to 0 in the second.
platform::Task InterfaceController::HitShake() {
  platform::Camera* found = platform::Camera::Main();
  if (!found) co_return;
  platform::Ref<platform::Camera> camera(found);
  std::uniform_int_distribution<int> pick(-2, 1);
  static std::mt19937 random{std::random_device{}()};
  const float a = static_cast<float>(pick(random));
  const float b = static_cast<float>(pick(random));
  for (int half = 0; half < 2; ++half) {
    for (float t = 0.0f; t < 1.0f;) {
      co_await platform::WaitForNextFrame{};
      // The camera can be destroyed while the task waits, so it is tested again after each frame.
      if (!camera) co_return;
      t = std::clamp(t + 10.0f * platform::Time::DeltaTime(), 0.0f, 1.0f);
      const float k = half == 0 ? t : 1.0f - t;
      platform::Transform& view = camera->GetTransform();
      // The x angle is read back each frame and written unchanged, so looking up and down goes on
      // during the shake; y and z are overwritten.
      view.SetLocalEulerAngles({view.LocalEulerAngles().x, a * k, b * k});
    }
  }
  platform::Transform& view = camera->GetTransform();
  view.SetLocalEulerAngles({view.LocalEulerAngles().x, 0.0f, 0.0f});
}

void InterfaceController::SetSightPos(bool isCenter) {
  sightCentred = isCenter;
  // A static flag that is the reverse of sightCentred: moving the sight off centre turns it on.
  meleeIndicator = !isCenter;
  const glm::vec3 at = isCenter ? glm::vec3(0.0f) : kOffCentre;
  // The hit marker moves with the sight, so hits keep showing where the player aims.
  if (platform::GameObject* marker = hitIndicator.Get()) marker->GetTransform().SetLocalPosition(at);
  if (Sight* s = sight.Get()) s->GetTransform().SetLocalPosition(at);
}

void InterfaceController::SniperRifleLoading(float progress) {
  sniperLoading = progress;
  if (platform::UISprite* ring = sniperRifleLoading.Get()) ring->SetFillAmount(progress);
}

void InterfaceController::SetSpread(float factor) {
  spread = factor;
  if (Sight* s = sight.Get()) s->SetSpread(factor);
}

void InterfaceController::ShowScopeButton(bool shown) {
  scopeButtonShown = shown;
  Show(scopeButton, shown);
}

// Hands the avatar the mode to leave. With camera_mode 1, a request of 0 becomes 2, which shows
// the first person again; with another mode it becomes 1. Without an avatar the request is counted
// and logged, and the camera names are not refreshed.
void InterfaceController::ChangeCamera(int mode) {
  ++cameraChanges;
  PlayerManager_2* avatar = GlobalVariables::myPlayerManager();
  if (!avatar) {
    platform::Log::Error("InterfaceController.ChangeCamera myPlayer is null");
    return;
  }
  // SwitchCameras takes the mode being left (2 shows the first person, 1 the third): the
  // scope hands 2 to leave the third person. 0, the respawn's, re-applies the current mode.
  if (mode == 0) mode = avatar->camera_mode == 1 ? 2 : 1;
  avatar->SwitchCameras(mode);
  ChangeCameraNames::ChangeCamera();
}

void InterfaceController::ResetForTests() {
  // The HUD is destroyed while the stored reference can still find it, and the reference is
  // cleared afterwards.
  if (InterfaceController* hud = Stored().Get()) platform::Object::DestroyImmediate(&hud->GetGameObject());
  Stored() = nullptr;
  meleeIndicator = false;
}
