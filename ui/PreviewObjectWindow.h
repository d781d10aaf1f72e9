#pragma once
// The object preview window: an object alone on a stage of its own, lit brighter than the
// garage, with a camera the player orbits by dragging and that can glide back to its start
// view. Each preview point of the stage serves one kind of object; the point of the kind the
// window is opened with makes its preview panel (the object with its own controls) and places
// it. While the window is open the garage's main group and the other menus are hidden.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "ui/menu/MenuBase.h"

enum class TypeViewObject : int32_t { None = 0, Character = 1 };

// What a preview panel offers the window that places it.
class IPreviewPanel {
 public:
  virtual ~IPreviewPanel() = default;
  // The window's opening parameters and the action that closes the window.
  virtual void Init(const std::vector<std::any>& parameters, std::function<void()> onClosePanel) = 0;
  // The node of the object to show, and the panel's own node.
  virtual platform::Transform* GetPreviewObject() = 0;
  virtual platform::Transform* GetPanelTransform() = 0;
};

// The stage camera's orbit around its pivot.
class PreviewObjectRotation : public platform::Component {
 public:
  static constexpr float SensAndroid = 0.25f;
  static constexpr float SensDesktop = 1.0f;
  static constexpr float Sensitivity() { return SensAndroid; }

  float _camRotY = 0.0f, _camRotX = 0.0f;
  glm::vec3 distNow{0.0f, 2.0f, -13.0f};
  glm::vec3 distMin{0.0f, 2.0f, -13.0f};
  float minRotVertical = -4.0f;
  glm::vec3 distMax{0.0f, 2.0f, -18.0f};
  float maxRotVertical = 60.0f;
  float StartY = -32.0f, StartX = 21.0f;
  bool isReturning = false;
  platform::Ref<platform::GameObject> transformToRotate;  // the camera node
  float i = 0.0f;

  // The orbit component and the camera node on or off together.
  void Rotation(bool enable);
  void StartReturning();
  // Yaw and pitch held in range and the camera placed for them.
  void CameraRotation();

 protected:
  void OnEnable() override;
  void Update() override;
};

class PreviewObjectBase : public platform::Component {
 public:
  std::function<void()> onCloseObject;

  virtual TypeViewObject GetTypeViewObject() const { return TypeViewObject::None; }
  virtual std::string GetPanelPath() const { return {}; }
  // False when the panel could not be made (logged).
  virtual bool Init(platform::Transform& previewPoint, PreviewObjectRotation& rotation,
                    const std::vector<std::any>& parameters);
  // The panel made from GetPanelPath; null when the resource or its panel is missing.
  IPreviewPanel* CreatePreviewPanel();
};

class PreviewCharacter : public PreviewObjectBase {
 public:
  static constexpr const char* PanelPath = "UI/Menu/Panel_PreviewCharacter";
  TypeViewObject GetTypeViewObject() const override { return TypeViewObject::Character; }
  std::string GetPanelPath() const override { return PanelPath; }
};

class PreviewObjectWindow : public MenuBase {
 public:
  static constexpr glm::vec4 StageAmbient{0.734375f, 0.8046875f, 0.9296875f, 1.0f};
  static constexpr glm::vec3 StagePosition{1000.0f, 1000.0f, 0.0f};
  static constexpr float StageScale = 10.0f;

  MenuType Type() const override { return MenuType::PreviewObjectWindow; }

  TypeViewObject _currentTypeObject = TypeViewObject::None;
  platform::Ref<PreviewObjectRotation> _cameraRotator;
  std::vector<platform::Ref<PreviewObjectBase>> PreviewPoints;

  void Close() override;
  static void BuildResource(platform::GameObject& root);

 protected:
  void OnShow() override;

 private:
  void Init();
  bool _lightTaken = false;
  glm::vec4 _lastLightColor{0.0f};
  bool _lastFogActivate = false;
  glm::vec4 _lastFogColor{0.0f};
};
