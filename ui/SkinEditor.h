#pragma once
// The custom skin painter: the scene "SkinEditor", loaded on top of the garage, where the
// player paints a custom skin on a model of the character with the painting kit (one canvas
// per body part), picks colours from a palette or the model, hides parts, moves and zooms the
// camera and turns it around the model by dragging. Saving stores the picture in the owned
// custom skins (sent to the game server), reports the achievement and re-dresses the shop's
// preview.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/data/Png.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"

class SkinEditorController : public platform::Component {
 public:
  static constexpr const char* SceneName = "SkinEditor";
  static constexpr float SavedMessageSeconds = 3.0f;

  platform::Ref<platform::GameObject> skinEditor;
  std::vector<platform::Ref<platform::Renderer>> body;
  std::vector<platform::Ref<platform::PaintCanvas>> bodyPaints;
  platform::Ref<platform::GameObject> character;

  static inline int16_t SkinId = 0;
  static inline platform::Ref<SkinEditorController> Instance;

  void Awake() override { Init(); }
  void Init();
  void ApplyTexture(const platform::RgbaImage& texture);
  void Save();
  void Clear();
  void Undo();
  void Exit();
  void SetDrawMode(platform::PaintCanvas::DrawMode mode);
  void SetColor(const glm::vec4& color);
  void SetColorFromPipette();
  void ToggleNoise(bool state);
  void ActivatePainting(bool state);
  const glm::vec4& CurrentColor() const { return _currentColor; }

  static platform::RgbaImage BlankPicture();

 private:
  glm::vec4 _currentColor{1.0f};
};

class SkinEditorInterfaceController : public platform::Component {
 public:
  platform::Ref<platform::GameObject> undoButton, lightFillButton, lightNoiseButton;
  platform::Ref<platform::UISprite> colorSprite;
  static inline platform::Ref<SkinEditorInterfaceController> Instance;

  void Awake() override { Instance = platform::Ref<SkinEditorInterfaceController>(this); }
  void Update() override;
  void ClearSkin();
  void Exit();
  void ToggleFillMode();
  void ToggleNoise();

 private:
  bool _noiseActivated = false;
};

class SkinEditorPartsControl : public platform::Component {
 public:
  platform::Ref<platform::Transform> camera;
  platform::Ref<platform::GameObject> head, body, arms, footRight, footLeft;
  platform::Ref<platform::UISprite> headUI, bodyUI, armsUI, footRightUI, footLeftUI;
  platform::Ref<platform::UISprite> buttonTop, buttonMiddle, buttonBottom;

  void Head() { ActivatePart(head.Get(), headUI.Get()); }
  void Body() { ActivatePart(body.Get(), bodyUI.Get()); }
  void Arms() { ActivatePart(arms.Get(), armsUI.Get()); }
  void FootRight() { ActivatePart(footRight.Get(), footRightUI.Get()); }
  void FootLeft() { ActivatePart(footLeft.Get(), footLeftUI.Get()); }
  void MoveTop() { Move({0.0f, 0.6f, 0.0f}, buttonTop.Get()); }
  void MoveMiddle() { Move({0.0f, 0.0f, 0.0f}, buttonMiddle.Get()); }
  void MoveBottom() { Move({0.0f, -0.6f, 0.0f}, buttonBottom.Get()); }

  static void ActivatePart(platform::GameObject* part, platform::UISprite* sprite);

 private:
  void Move(const glm::vec3& target, platform::UISprite* pressed);
};

class SkinEditorPipette : public platform::Component {
 public:
  bool working = false;
  platform::Ref<platform::UISprite> pipette;
  platform::Ref<platform::GameObject> pipetteLight;

  void OnPressPipette();
  void Update() override;
};

class SkinEditorScale : public platform::Component {
 public:
  platform::Ref<platform::UISlider> bar;
  platform::Ref<platform::Transform> camera;

  void Update() override;
  static float CameraZ(float sliderValue);
};

class SkinEditorSelectColor : public platform::Component {
 public:
  float width = 0, height = 0, X1 = 0, Y1 = 0, Y_1 = 0, coefX1 = 0, coefY1 = 0;
  glm::vec4 currentColor{1.0f};
  platform::Ref<platform::GameObject> selectColorWindow;
  platform::Ref<platform::UISprite> color, oldColor;
  std::shared_ptr<const platform::RgbaImage> texture;  // the 600 x 450 palette
  float posX = 0, posY = 0;

  void Start() override;
  void Update() override;
  void StartChange();
  void DisableColorPick();
  // The palette's colour at a pointer position (clamped to the picture).
  glm::vec4 ColorAt(glm::vec2 pointer);
  static std::shared_ptr<const platform::RgbaImage> MakePalette();
};

// On the garage: opens the painter over the garage and closes it again.
class SkinEditorLoader : public platform::Component {
 public:
  platform::Ref<platform::GameObject> uiRoot, mainCamera;

  void LoadSkinEditor();
  void CloseSkinEditor();
  static bool Open();

 private:
  glm::vec4 _lastLight{1.0f};
};

class CameraRotationController;

// On interface areas over the model: a press there neither paints nor turns the camera.
class SkinEditorDontPaintCollider : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnPress(bool pressed);

 private:
  platform::Ref<CameraRotationController> _cameraRotation;
};

// The pointer readers of the painter's camera orbit.
class CameraRotationAbstract {
 public:
  virtual ~CameraRotationAbstract() = default;
  virtual glm::vec3 GetOffsetRotation() = 0;
  virtual float GetAimSensitivity() = 0;
  virtual glm::vec2 ScreenPos() = 0;
  virtual bool IsFinishRotate() = 0;
  virtual void StartRotate() {}
  virtual float GetScale() { return 0; }
  virtual void StopRotate() {}
};

class CameraRotationMouse : public CameraRotationAbstract {
 public:
  static constexpr float AIM_SENSITIVITY = 20.0f;
  glm::vec3 GetOffsetRotation() override;
  float GetAimSensitivity() override { return AIM_SENSITIVITY; }
  glm::vec2 ScreenPos() override;
  bool IsFinishRotate() override;
};

class CameraRotationTouch : public CameraRotationAbstract {
 public:
  static constexpr float ROTATE_SENSITIVITY = 600.0f;
  static constexpr float SCALE_SENSITIVITY = 20.0f;
  glm::vec3 GetOffsetRotation() override;
  float GetAimSensitivity() override { return ROTATE_SENSITIVITY; }
  glm::vec2 ScreenPos() override;
  bool IsFinishRotate() override;
  void StartRotate() override;
  void StopRotate() override;

 private:
  glm::vec2 lastPosition_{0.0f};
  int touchId = -1;
  bool isNewTouch = true;
};

// On the painter's camera: a drag that starts on the model's turning area turns the pivot the
// camera hangs from (yaw freely, pitch within -80..80) and switches painting off meanwhile.
class CameraRotationController : public platform::Component {
 public:
  static constexpr float MIN_X = -80.0f;
  static constexpr float MAX_X = 80.0f;

  platform::Ref<platform::Transform> transformToRotate;
  glm::vec3 staticModeCameraPosition{0.0f, 0.0f, -8.0f}, startRotationModeCameraPosition{0.0f, 0.0f, -8.0f};
  glm::vec3 staticModePosition{0.0f}, staticModeRotation{0.0f}, startRotationModePosition{0.0f},
      startRotationModeRotation{0.0f};
  float LowerCameraPos = -999.0f;
  platform::Ref<platform::GameObject> planeGround;
  std::string collideObject = "RotateArea";  // the name of the turning area's object
  static inline platform::Ref<CameraRotationController> Instance;
  bool workingRotation = false;
  glm::vec3 transformToRotateLocalEulerAngles{0.0f};
  std::unique_ptr<CameraRotationAbstract> rotationAbstact;

  void Start() override;
  void Update() override;
  void StartRotation();
  void StopRotation();
  // Turns the target by a pointer offset (pitch, yaw, roll) times the reader's sensitivity.
  void Turn(const glm::vec3& offset, float sensitivity);
};
