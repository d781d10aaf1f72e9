/*
 * Lets the player paint a custom skin in a scene loaded on top of the garage. The loader hides the
 * garage and brings it back, while SkinEditorController owns the working picture and passes
 * colour, draw mode and the painting switch on to the canvases. The buttons, pipette, palette and
 * camera orbit reach it through its static Instance, which Init sets, and they test that reference
 * before using it. Painting is switched off while the camera is being turned, so one drag does not
 * do both. Nothing is stored until Save encodes the picture as text under SkinId.
 */
#include "ui/SkinEditor.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "core/Events.h"
#include "core/PropManager.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "server/userdata/UserSkinsCustom.h"
#include "tasks/AchievementController.h"
#include "ui/QuestionPanel.h"

namespace {

const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kWhite{1.0f};
// The palette's size in pixels. Start of SkinEditorSelectColor repeats 600 and 450 in its scale
// factors, so the two places must change together.
constexpr int kPaletteWidth = 600;
constexpr int kPaletteHeight = 450;

// Moves the node in a straight line. The timer runs from 0 to 1, so the move takes 1 / speed
// seconds.
platform::Task MoveTo(platform::Ref<platform::Transform> node, glm::vec3 target, float speed) {
  if (!node) co_return;
  const glm::vec3 start = node->LocalPosition();
  float timer = 0.0f;
  while (timer < 1.0f) {
    timer += platform::Time::DeltaTime() * speed;
    // The node may be destroyed while the task waits for the next frame, so it is tested on every
    // pass.
    if (!node) co_return;
    // The last step usually overshoots, for example from 0.9 to 1.15. The clamp makes it end at
    // the target and not beyond it.
    node->SetLocalPosition(start + (target - start) * std::clamp(timer, 0.0f, 1.0f));
    co_await platform::WaitForNextFrame{};
  }
}

}  // namespace

// --- the painter ---

platform::RgbaImage SkinEditorController::BlankPicture() {
  return PropManager::ConverStringToTexture(UserSkinsCustom::DEFAULT_SKIN_DATA);
}

void SkinEditorController::Init() {
  Instance = platform::Ref<SkinEditorController>(this);
  // The picture has to be on the materials before the canvases initialise from them.
  ApplyTexture(PropManager::ConverStringToTexture(UserSkinsCustom::Instance().GetStringTexture(SkinId)));
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->InitFromMaterial();
  }
  if (character) character->SetActive(true);
}

void SkinEditorController::ApplyTexture(const platform::RgbaImage& texture) {
  // One copy is made and shared by all parts, so the caller's picture need not outlive the call.
  auto picture = std::make_shared<const platform::RgbaImage>(texture);
  for (auto& part : body) {
    if (part && part->SharedMaterial()) part->SharedMaterial()->mainTexture = picture;
  }
}

void SkinEditorController::Save() {
  AchievementController::UnlockAchievement(AchievementType::CreateSkin);
  // The first part stands for the whole skin, because ApplyTexture gives every part the same
  // picture.
  if (body.empty() || !body.front() || !body.front()->SharedMaterial() || !body.front()->SharedMaterial()->mainTexture) {
    platform::Log::Error("SkinEditorController: no picture to save");
    return;
  }
  const std::string text = PropManager::ConvertTextureToString(*body.front()->SharedMaterial()->mainTexture);
  // An empty text means that encoding failed; returning here keeps the stored skin from being
  // overwritten with nothing.
  if (text.empty()) {
    platform::Log::Error("SkinEditorController: the picture does not encode");
    return;
  }
  UserSkinsCustom::Instance().AddSkin(SkinId, text);
  PropManager::SendGlobalMessage(platform::Localization::Get("0048"), SavedMessageSeconds);
}

// Resets the working picture alone; the stored skin stays until Save. The canvases are initialised
// again because the materials now hold a different picture object.
void SkinEditorController::Clear() {
  ApplyTexture(BlankPicture());
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->InitFromMaterial();
  }
}

void SkinEditorController::Undo() {
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->Undo();
  }
}

// Does not save, so callers that want to keep the picture call Save first. Without a loader there
// is no garage to restore, but the editor object is still destroyed.
void SkinEditorController::Exit() {
  if (auto* loader = platform::Object::FindObjectOfType<SkinEditorLoader>(true)) loader->CloseSkinEditor();
  if (skinEditor) platform::Object::Destroy(skinEditor.Get());
}

// Each canvas has its own mode, so all are set alike. The fill button and the pipette both come
// through here, and the last call wins.
void SkinEditorController::SetDrawMode(platform::PaintCanvas::DrawMode mode) {
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->mode = mode;
  }
}

// Both the palette and the pipette set the colour through this method, which also keeps the
// interface's colour sample in step with the brush.
void SkinEditorController::SetColor(const glm::vec4& color) {
  _currentColor = color;
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->color = color;
  }
  if (SkinEditorInterfaceController::Instance && SkinEditorInterfaceController::Instance->colorSprite) {
    SkinEditorInterfaceController::Instance->colorSprite->color = color;
  }
}

void SkinEditorController::SetColorFromPipette() {
  if (!bodyPaints.empty() && bodyPaints.front()) SetColor(bodyPaints.front()->PickedColor());
}

void SkinEditorController::ToggleNoise(bool state) {
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->noise = state;
  }
}

// A plain switch, not a counter: whichever caller comes last decides, however many switched
// painting off before.
void SkinEditorController::ActivatePainting(bool state) {
  for (auto& canvas : bodyPaints) {
    if (canvas) canvas->paintingEnabled = state;
  }
}

// --- its buttons ---

void SkinEditorInterfaceController::Update() {
  // Repeated every frame, so the button stays hidden even if something else shows it.
  if (undoButton) undoButton->SetActive(false);
}

void SkinEditorInterfaceController::ClearSkin() {
  QuestionPanel::Show(platform::Localization::Get("0255"), {}, {}, [] {
    // The answer may come after the editor has gone, so Instance is looked up then and not when
    // the question is asked.
    if (SkinEditorController::Instance) SkinEditorController::Instance->Clear();
  });
}

void SkinEditorInterfaceController::Exit() {
  QuestionPanel::Show(
      platform::Localization::Get("0253"), platform::Localization::Get("0075"), platform::Localization::Get("0077"),
      [] {
        // The first answer saves and leaves, the second just leaves. Save must come before Exit,
        // which destroys the editor object, and the update event follows once the new skin is
        // stored.
        if (!SkinEditorController::Instance) return;
        SkinEditorController::Instance->Save();
        SkinEditorController::Instance->Exit();
        Events::CustomSkinUpdate();
      },
      [] {
        if (SkinEditorController::Instance) SkinEditorController::Instance->Exit();
      });
}

void SkinEditorInterfaceController::ToggleFillMode() {
  if (!lightFillButton || !SkinEditorController::Instance) return;
  // The light itself holds the state: lit means fill mode, so a press goes back to the brush. With
  // no editor nothing is changed, which keeps light and mode in agreement.
  const bool lit = lightFillButton->ActiveSelf();
  lightFillButton->SetActive(!lit);
  SkinEditorController::Instance->SetDrawMode(lit ? platform::PaintCanvas::DrawMode::Brush : platform::PaintCanvas::DrawMode::Fill);
}

void SkinEditorInterfaceController::ToggleNoise() {
  if (lightNoiseButton) lightNoiseButton->SetActive(!_noiseActivated);
  if (SkinEditorController::Instance) SkinEditorController::Instance->ToggleNoise(!_noiseActivated);
  // Flipped last, because both calls above work from the old value.
  _noiseActivated = !_noiseActivated;
}

void SkinEditorPartsControl::ActivatePart(platform::GameObject* part, platform::UISprite* sprite) {
  if (!part) return;
  auto* renderer = part->GetComponent<platform::Renderer>();
  auto* collider = part->GetComponent<platform::Collider>();
  // The renderer decides whether the part counts as shown, and the collider follows it, so a
  // hidden part does not stay solid. The button's sprite is dimmed to half opacity for a hidden
  // part. Without a renderer the part counts as hidden, and each press enables the collider.
  const bool shown = renderer && renderer->Enabled();
  if (renderer) renderer->SetEnabled(!shown);
  if (collider) collider->SetEnabled(!shown);
  if (sprite) sprite->color.a = shown ? 0.5f : 1.0f;
}

void SkinEditorPartsControl::Move(const glm::vec3& target, platform::UISprite* pressed) {
  for (platform::UISprite* button : {buttonTop.Get(), buttonMiddle.Get(), buttonBottom.Get()}) {
    if (button) button->color = button == pressed ? kGreen : kWhite;
  }
  // Speed 5 makes the move last 0.2 seconds.
  StartTask(MoveTo(camera, target, 5.0f));
}

// Pressing again ends colour picking and returns to the brush.
void SkinEditorPipette::OnPressPipette() {
  working = !working;
  if (pipetteLight) pipetteLight->SetActive(working);
  if (pipette) pipette->color = working ? kRed : kWhite;
  if (SkinEditorController::Instance) {
    SkinEditorController::Instance->SetDrawMode(working ? platform::PaintCanvas::DrawMode::Pipette
                                                        : platform::PaintCanvas::DrawMode::Brush);
  }
}

void SkinEditorPipette::Update() {
  // While the pipette is on, the brush colour follows the picked colour every frame, with no
  // confirming press.
  if (working && SkinEditorController::Instance) SkinEditorController::Instance->SetColorFromPipette();
}

// Maps the slider's 0..1 to a depth of -2..-0.5, so the middle gives -1.25. Values outside the
// range are held at its ends.
float SkinEditorScale::CameraZ(float sliderValue) { return std::clamp(sliderValue, 0.0f, 1.0f) * 1.5f - 2.0f; }

void SkinEditorScale::Update() {
  if (!bar || !camera) return;
  // The position is read back first so that x and y, which other code may have moved, are kept.
  glm::vec3 position = camera->LocalPosition();
  position.z = CameraZ(bar->Value());
  camera->SetLocalPosition(position);
}

// --- the palette ---

std::shared_ptr<const platform::RgbaImage> SkinEditorSelectColor::MakePalette() {
  // Hues left to right, from white at the top through full colour to black at the bottom.
  auto image = std::make_shared<platform::RgbaImage>();
  image->width = kPaletteWidth;
  image->height = kPaletteHeight;
  // Four bytes per pixel: red, green, blue and alpha.
  image->pixels.resize(static_cast<size_t>(kPaletteWidth) * kPaletteHeight * 4);
  for (int y = 0; y < kPaletteHeight; ++y) {
    const float light = 1.0f - static_cast<float>(y) / (kPaletteHeight - 1);
    for (int x = 0; x < kPaletteWidth; ++x) {
      // Runs from 0 up to just below 6, two units from one primary colour to the next. Column 0
      // gives (1, 0, 0), column 200 has hue 2 and gives green, and column 400 has hue 4 and gives
      // blue.
      const float hue = 6.0f * static_cast<float>(x) / kPaletteWidth;
      const float rgb[3] = {std::clamp(std::fabs(hue - 3.0f) - 1.0f, 0.0f, 1.0f),
                            std::clamp(2.0f - std::fabs(hue - 2.0f), 0.0f, 1.0f),
                            std::clamp(2.0f - std::fabs(hue - 4.0f), 0.0f, 1.0f)};
      uint8_t* px = &image->pixels[(static_cast<size_t>(y) * kPaletteWidth + x) * 4];
      for (int c = 0; c < 3; ++c) {
        // The upper half blends towards white, the lower half towards black, and both give the
        // pure colour at 0.5. For red, light 0.75 gives (1, 0.5, 0.5) and light 0.25 gives (0.5,
        // 0, 0).
        const float value = light > 0.5f ? rgb[c] + (1.0f - rgb[c]) * (light - 0.5f) * 2.0f : rgb[c] * light * 2.0f;
        // Adding 0.5 before the cast rounds to the nearest step instead of always down.
        px[c] = static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
      }
      px[3] = 255;
    }
  }
  return image;
}

void SkinEditorSelectColor::Start() {
  const auto& screen = platform::Application::Screen();
  width = static_cast<float>(screen.width);
  height = static_cast<float>(screen.height);
  // The layout is given for a screen 720 high, with a centred area of 762 by 572 that scales with
  // the height. On 1280 by 720, b is 1, X1 is 259, Y1 is 74 and Y_1 is 36, and both factors are
  // about 0.787 palette pixels per screen pixel.
  const float b = height / 720.0f;
  X1 = (width - 762.0f * b) / 2.0f;
  Y1 = (height - 572.0f * b) / 2.0f;
  Y_1 = 0.05f * height;
  coefX1 = 600.0f / (762.0f * b);
  coefY1 = 450.0f / (572.0f * b);
  // A picture that is already set is kept; the generated palette is the fallback.
  if (!texture) texture = MakePalette();
  // Besides hiding the window, this hands the starting colour to the editor if it is already
  // running.
  DisableColorPick();
}

// On a 1280 by 720 screen the pointer (700, 360) gives posX 347.2 and posY 253.3, so pixel (347,
// 253) is read. Without a usable picture the current colour is returned and nothing changes.
glm::vec4 SkinEditorSelectColor::ColorAt(glm::vec2 pointer) {
  posX = (pointer.x - X1) * coefX1;
  posY = (pointer.y - Y1 + Y_1) * coefY1;
  if (!texture || texture->width <= 0 || texture->height <= 0) return currentColor;
  // A pointer outside the palette reads its nearest edge, never past the picture.
  const int x = std::clamp(static_cast<int>(posX), 0, texture->width - 1);
  const int y = std::clamp(static_cast<int>(posY), 0, texture->height - 1);
  const uint8_t* px = &texture->pixels[(static_cast<size_t>(y) * texture->width + x) * 4];
  return glm::vec4(px[0], px[1], px[2], px[3]) / 255.0f;
}

void SkinEditorSelectColor::Update() {
  if (!selectColorWindow || !selectColorWindow->ActiveSelf()) return;
  const glm::vec3 mouse = platform::Input::MousePosition();
  // Follows the pointer while the window is open. This is a preview: the canvases get the colour
  // when DisableColorPick runs.
  currentColor = ColorAt({mouse.x, mouse.y});
  if (color) color->color = currentColor;
}

void SkinEditorSelectColor::StartChange() {
  if (selectColorWindow) selectColorWindow->SetActive(true);
}

void SkinEditorSelectColor::DisableColorPick() {
  if (selectColorWindow) selectColorWindow->SetActive(false);
  if (color) color->color = currentColor;
  // The old colour is updated on closing and not during the choice, so the player can compare the
  // two while picking.
  if (oldColor) oldColor->color = currentColor;
  if (SkinEditorController::Instance) SkinEditorController::Instance->SetColor(currentColor);
}

// --- opening and closing over the garage ---

void SkinEditorLoader::LoadSkinEditor() {
  // Loaded additively, so the garage stays in memory and CloseSkinEditor can show it again without
  // loading it.
  platform::SceneManager::LoadScene(SkinEditorController::SceneName, platform::LoadSceneMode::Additive);
  if (uiRoot) uiRoot->SetActive(false);
  if (mainCamera) mainCamera->SetActive(false);
  // Saved before the editor's grey is set. Opening and closing must alternate, because a second
  // opening would save that grey as the light to restore.
  _lastLight = platform::RenderSettings::ambientSkyColor;
  platform::RenderSettings::ambientSkyColor = {0.4f, 0.4f, 0.4f, 1.0f};
}

void SkinEditorLoader::CloseSkinEditor() {
  if (uiRoot) uiRoot->SetActive(true);
  if (mainCamera) mainCamera->SetActive(true);
  platform::RenderSettings::ambientSkyColor = _lastLight;
  platform::SceneManager::UnloadSceneAsync(SkinEditorController::SceneName);
}

// Returns false if no loader exists. True means that loading was requested, not that the editor is
// ready.
bool SkinEditorLoader::Open() {
  auto* loader = platform::Object::FindObjectOfType<SkinEditorLoader>(true);
  if (!loader) return false;
  loader->LoadSkinEditor();
  return true;
}

void SkinEditorDontPaintCollider::Awake() {
  // The message carries its argument as std::any; anything other than a bool is ignored.
  RegisterMessage("OnPress", [this](const std::any& argument) {
    if (const bool* pressed = std::any_cast<bool>(&argument)) OnPress(*pressed);
  });
}

void SkinEditorDontPaintCollider::Start() {
  _cameraRotation = platform::Ref<CameraRotationController>(platform::Object::FindObjectOfType<CameraRotationController>());
}

// Holding a press on this object blocks both painting and the camera controller, so using a
// control neither paints nor turns the view. Release switches both on again, whatever their state
// was before.
void SkinEditorDontPaintCollider::OnPress(bool pressed) {
  if (SkinEditorController::Instance) SkinEditorController::Instance->ActivatePainting(!pressed);
  if (_cameraRotation) _cameraRotation->SetEnabled(!pressed);
}

// --- the camera orbit ---

glm::vec3 CameraRotationMouse::GetOffsetRotation() {
  // The axes are crossed: vertical mouse movement tilts about x and horizontal movement turns
  // about y.
  return {-platform::Input::GetAxis("Mouse Y"), platform::Input::GetAxis("Mouse X"), 0.0f};
}
glm::vec2 CameraRotationMouse::ScreenPos() {
  const glm::vec3 mouse = platform::Input::MousePosition();
  return {mouse.x, mouse.y};
}
bool CameraRotationMouse::IsFinishRotate() { return platform::Input::GetMouseButtonUp(0); }

void CameraRotationTouch::StartRotate() {
  touchId = 0;
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    // Takes the first finger that touched down in this frame and follows it by id, since its index
    // in the touch list can change.
    if (touch.phase == platform::TouchPhase::Began) {
      touchId = touch.fingerId;
      break;
    }
  }
}

glm::vec2 CameraRotationTouch::ScreenPos() {
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    if (touch.fingerId == touchId) return touch.position;
  }
  return {};
}

bool CameraRotationTouch::IsFinishRotate() {
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    if (touch.fingerId != touchId) continue;
    // The drag goes on while the finger is listed and neither ended nor cancelled. A finger that
    // is no longer listed counts as finished too, so a drag cannot get stuck.
    if (touch.phase != platform::TouchPhase::Ended && touch.phase != platform::TouchPhase::Canceled) return false;
    break;
  }
  isNewTouch = true;
  return true;
}

void CameraRotationTouch::StopRotate() { isNewTouch = true; }

glm::vec3 CameraRotationTouch::GetOffsetRotation() {
  const auto& screen = platform::Application::Screen();
  if (screen.width <= 0 || screen.height <= 0) return {};
  for (int i = 0; i < platform::Input::TouchCount(); ++i) {
    const platform::Touch touch = platform::Input::GetTouch(i);
    if (touch.fingerId != touchId || touch.phase != platform::TouchPhase::Moved) continue;
    // Dividing by the screen size makes the offset independent of resolution: 100 pixels sideways
    // on a screen 1000 wide gives 0.1.
    const glm::vec2 now(-touch.position.y / static_cast<float>(screen.height), touch.position.x / static_cast<float>(screen.width));
    // The first movement of a new touch is measured against itself and gives zero. Otherwise the
    // view would jump by the distance from where the previous finger was lifted.
    const glm::vec2 base = isNewTouch ? now : lastPosition_;
    isNewTouch = false;
    lastPosition_ = now;
    return {now.x - base.x, now.y - base.y, 0.0f};
  }
  return {};
}

void CameraRotationController::Start() {
  Instance = platform::Ref<CameraRotationController>(this);
  if (PropManager::IsMobilePlatform()) {
    rotationAbstact = std::make_unique<CameraRotationTouch>();
  } else {
    rotationAbstact = std::make_unique<CameraRotationMouse>();
  }
  StartRotation();
}

void CameraRotationController::StartRotation() {
  if (planeGround) planeGround->SetActive(false);
  if (transformToRotate) {
    transformToRotate->SetLocalPosition(startRotationModePosition);
    transformToRotate->SetLocalEulerAngles(startRotationModeRotation);
    // Turn adds to this copy of the angles, so it has to match the pose just set, or the first
    // drag would swing back to the old one.
    transformToRotateLocalEulerAngles = startRotationModeRotation;
  }
  GetTransform().SetLocalPosition(startRotationModeCameraPosition);
}

void CameraRotationController::StopRotation() {
  // Without a ground plane there is no static mode, and the current pose is kept.
  if (!planeGround) return;
  planeGround->SetActive(true);
  if (transformToRotate) {
    transformToRotate->SetLocalPosition(staticModePosition);
    transformToRotate->SetLocalEulerAngles(staticModeRotation);
    transformToRotateLocalEulerAngles = staticModeRotation;
  }
  GetTransform().SetLocalPosition(staticModeCameraPosition);
}

// Adds to the stored target angles and not to the node's own, because the node trails behind the
// target and reading it back would lose part of each movement.
void CameraRotationController::Turn(const glm::vec3& offset, float sensitivity) {
  glm::vec3& target = transformToRotateLocalEulerAngles;
  target.y += offset.y * sensitivity;
  target.z += offset.z * sensitivity;
  target.x = std::clamp(target.x + offset.x * sensitivity, MIN_X, MAX_X);
  if (transformToRotate) {
    const float h = transformToRotate->Position().y;
    const float d = std::fabs(GetTransform().LocalPosition().z);
    // The sine of the downward tilt at which the camera would sink to LowerCameraPos. With the
    // pivot 1 unit above that height and the camera 2 units away, the ratio is 0.5 and the lowest
    // tilt is -30 degrees. A distance of zero gives 2, which is outside the range of asin and
    // skips the limit.
    const float ratio = d > 0.0f ? (h - LowerCameraPos) / d : 2.0f;
    if (ratio >= -1.0f && ratio <= 1.0f) {
      const float lowest = -glm::degrees(std::asin(ratio));
      target.x = std::clamp(target.x, lowest, MAX_X);
    }
    const glm::quat goal = glm::quat(glm::radians(target));
    // Each call covers 70 percent of the remaining turn, which smooths the motion: of 10 degrees,
    // 3 are left after one call and 0.9 after two.
    transformToRotate->SetLocalRotation(glm::slerp(transformToRotate->LocalRotation(), goal, 0.7f));
  }
  // Roll is dropped after each call, so it cannot build up.
  target.z = 0.0f;
}

void CameraRotationController::Update() {
  if (!rotationAbstact || !platform::Camera::Main()) return;
  // A drag starts with a press on the object named collideObject; with an empty name it never
  // starts. A press that hits something else leaves painting on.
  if (platform::Input::GetMouseButtonDown(0) && !workingRotation && !collideObject.empty()) {
    const glm::vec2 at = rotationAbstact->ScreenPos();
    const platform::Ray ray = platform::Camera::Main()->ScreenPointToRay(glm::vec3(at, 0.0f));
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(ray.origin, ray.direction, &hit) && hit.collider &&
        hit.collider->GetGameObject().Name() == collideObject) {
      rotationAbstact->StartRotate();
      if (SkinEditorController::Instance) SkinEditorController::Instance->ActivatePainting(false);
      workingRotation = true;
    }
  }
  if (!workingRotation) return;
  // The end is checked before turning, so the frame of the release adds no movement. Painting
  // comes back on here.
  if (rotationAbstact->IsFinishRotate()) {
    workingRotation = false;
    if (SkinEditorController::Instance) SkinEditorController::Instance->ActivatePainting(true);
    return;
  }
  // The sensitivity comes from the same input object as the offset, because mouse axes and
  // fractions of the screen are on different scales.
  Turn(rotationAbstact->GetOffsetRotation(), rotationAbstact->GetAimSensitivity());
}
