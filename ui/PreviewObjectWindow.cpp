/*
 * Shows an object on a stage of its own, with a camera the player can drag around it. The window
 * saves the scene's ambient light and fog, sets up the stage, and asks each preview point of the
 * requested type to create its panel; Close puts the lighting back and returns to the garage. A
 * preview point loads the panel, parents it and its object, and passes on the parameters and the
 * close callback. The orbit component turns drag input into two angles and derives the camera's
 * pose from them.
 */
#include "ui/PreviewObjectWindow.h"

#include <algorithm>
#include <cmath>

#include "core/PropManager.h"
#include "core/extensions/TransformExtender.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/render/RenderSettings.h"
#include "platform/resource/Resources.h"
#include "platform/time/Time.h"
#include "ui/MainScreenController.h"
#include "ui/menu/MenuParameter.h"

// ---- the orbit ----

void PreviewObjectRotation::Rotation(bool enable) {
  SetEnabled(enable);
  if (transformToRotate) transformToRotate->SetActive(enable);
}

void PreviewObjectRotation::StartReturning() {
  // Update ignores drags while this is set, so the player cannot fight the return.
  isReturning = true;
  i = 0.0f;
}

void PreviewObjectRotation::OnEnable() {
  // Each enable starts from the same view, whatever angle the last preview was left at.
  _camRotY = StartY;
  _camRotX = StartX;
  CameraRotation();
}

void PreviewObjectRotation::Update() {
  if (isReturning) {
    // The share of the remaining offset that is closed grows with i, from 0 to 1 over about a
    // second. With frames of 0.25 seconds an offset of 40 goes 40, 30, 15, 3.75, and then i
    // reaches 1 and the return ends.
    const float t = std::clamp(i, 0.0f, 1.0f);
    _camRotY += (StartY - _camRotY) * t;
    _camRotX += (StartX - _camRotX) * t;
    i += platform::Time::DeltaTime();
    if (i >= 1.0f) isReturning = false;
  } else if (PropManager::IsMobilePlatform() || !PropManager::IsMousePressed()) {
    // With neither a pressed mouse nor a touch the angles are unchanged, and the camera's pose is
    // left alone.
    if (platform::Input::TouchCount() == 0) return;
    const glm::vec2 delta = platform::Input::GetTouch(0).deltaPosition;
    _camRotY += delta.x * Sensitivity();
    _camRotX -= delta.y * Sensitivity();
  } else {
    _camRotY += platform::Input::GetAxis("Mouse X") * Sensitivity();
    _camRotX -= platform::Input::GetAxis("Mouse Y") * Sensitivity();
  }
  CameraRotation();
}

void PreviewObjectRotation::CameraRotation() {
  // Wrapping keeps the yaw from growing without bound: 370 becomes 10, and -370 becomes -10, since
  // fmod keeps the sign.
  _camRotY = std::fmod(_camRotY, 360.0f);
  _camRotX = std::clamp(_camRotX, minRotVertical, maxRotVertical);
  // Needs the clamped pitch. It is the pitch's place in its range, and it sets the distance:
  // halfway between the limits, the camera sits midway between distMin and distMax.
  const float t = std::clamp((_camRotX - minRotVertical) / (maxRotVertical - minRotVertical), 0.0f, 1.0f);
  distNow = distMin + (distMax - distMin) * t;
  if (!transformToRotate) return;
  const glm::quat rotation = platform::Quaternions::Euler(_camRotX, _camRotY, 0.0f);
  transformToRotate->GetTransform().SetLocalRotation(rotation);
  // The offset is turned by the same rotation as the camera, so the camera circles its parent and
  // keeps the same facing towards it.
  transformToRotate->GetTransform().SetLocalPosition(rotation * distNow);
}

// ---- preview points ----

IPreviewPanel* PreviewObjectBase::CreatePreviewPanel() {
  const std::string path = GetPanelPath();
  if (path.empty() || !platform::Resources::LoadTemplate(path)) return nullptr;
  platform::GameObject* made = platform::Resources::Instantiate(path);
  if (!made) return nullptr;
  for (platform::Component* component : made->GetComponents<platform::Component>())
    if (auto* panel = dynamic_cast<IPreviewPanel*>(component)) return panel;
  // The template had no IPreviewPanel among its components, so the instance is removed instead of
  // being left in the scene.
  platform::Object::Destroy(made);
  return nullptr;
}

bool PreviewObjectBase::Init(platform::Transform& previewPoint, PreviewObjectRotation& rotation,
                             const std::vector<std::any>& parameters) {
  IPreviewPanel* panel = CreatePreviewPanel();
  if (!panel) {
    platform::Log::Error("PreviewObjectWindow: no preview panel at \"{}\"", GetPanelPath());
    return false;
  }
  // The panel goes under the orbit's parent, not the orbit itself, so it doesn't turn with the
  // camera. Both are placed before the panel's Init runs.
  TransformExtender::SetParentAndResetCoords(panel->GetPanelTransform(), rotation.GetTransform().Parent());
  TransformExtender::SetParentAndResetCoords(panel->GetPreviewObject(), &previewPoint);
  panel->Init(parameters, onCloseObject);
  return true;
}

// ---- the window ----

void PreviewObjectWindow::OnShow() { Init(); }

void PreviewObjectWindow::Init() {
  // Saved before the stage values overwrite them; _lightTaken tells Close that there is something
  // to restore.
  _lastLightColor = platform::RenderSettings::ambientSkyColor;
  _lastFogActivate = platform::RenderSettings::fog;
  _lastFogColor = platform::RenderSettings::fogColor;
  _lightTaken = true;
  platform::RenderSettings::fog = false;
  platform::RenderSettings::ambientSkyColor = StageAmbient;
  if (_cameraRotator) {
    platform::Transform& stage = _cameraRotator->GetTransform();
    stage.SetPosition(StagePosition);
    stage.SetLocalScale(glm::vec3(StageScale));
    _cameraRotator->Rotation(true);
  }
  std::vector<std::any> parameters;
  if (Params() && Params()->Parameters) parameters = *Params()->Parameters;
  if (!parameters.empty()) _currentTypeObject = MenuParameter::Get<TypeViewObject>(parameters, 0, TypeViewObject::None);
  platform::Ref<PreviewObjectWindow> self(this);
  for (const platform::Ref<PreviewObjectBase>& point : PreviewPoints) {
    if (!point || point->GetTypeViewObject() != _currentTypeObject) continue;
    // Set before Init, which hands this callback on to the panel.
    point->onCloseObject = [self] {
      if (self) self->Close();
    };
    if (!_cameraRotator || !point->Init(point->GetTransform(), *_cameraRotator, parameters)) {
      // Nothing to show: the window does not stay open over an empty stage.
      Close();
      return;
    }
  }
}

void PreviewObjectWindow::Close() {
  if (_cameraRotator) _cameraRotator->Rotation(false);
  // Restores once per Init. A second Close, or one without a show, leaves the current lighting
  // alone.
  if (_lightTaken) {
    platform::RenderSettings::ambientSkyColor = _lastLightColor;
    platform::RenderSettings::fog = _lastFogActivate;
    platform::RenderSettings::fogColor = _lastFogColor;
    _lightTaken = false;
  }
  MainScreenController::SwitchToGarage();
  MenuBase::Close();
}

void PreviewObjectWindow::BuildResource(platform::GameObject& root) {
  auto* window = root.GetComponent<PreviewObjectWindow>();
  platform::GameObject* stage = platform::GameObject::Create("Stage");
  stage->GetTransform().SetParent(&root.GetTransform(), false);
  platform::GameObject* pivot = platform::GameObject::Create("Pivot");
  pivot->GetTransform().SetParent(&stage->GetTransform(), false);
  platform::GameObject* camera = platform::GameObject::Create("Camera");
  camera->GetTransform().SetParent(&pivot->GetTransform(), false);
  auto* orbit = pivot->AddComponent<PreviewObjectRotation>();
  orbit->transformToRotate = platform::Ref<platform::GameObject>(camera);
  // Off until the window's Init calls Rotation(true), so a hidden window doesn't react to drags.
  orbit->SetEnabled(false);
  platform::GameObject* point = platform::GameObject::Create("CharacterPoint");
  point->GetTransform().SetParent(&stage->GetTransform(), false);
  window->_cameraRotator = platform::Ref<PreviewObjectRotation>(orbit);
  window->PreviewPoints.push_back(platform::Ref<PreviewObjectBase>(point->AddComponent<PreviewCharacter>()));
}
