#pragma once
// A block or special point of the map builder: a scene object made from the templates under
// "BuildElements/" (blocks) or "BuildElements/Points/" (points) and named by its catalog key
// or point name. Offline it follows the pointer on the grid while held, is tested for overlap
// by its "CrossCollider" probe, is turned in steps of 90 degrees through the rotate control
// and set down within the owned counts; online it only switches to its playing colliders.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/render/Material.h"

class BindingsOnElement;

class BuildElement : public platform::Component {
 public:
  enum class State { Translate = 0, TranslateOnObjectGreen = 1, Setuped = 2, WaitSelect = 3, Edit = 4, WaitTranslate = 5, Rotating = 6 };
  enum class CollidersState { Build = 0, Game = 1, Off = 2 };
  enum class TypeMaterial { StartMat = 0, SucceessMat = 1, FailMat = 2, RotateMat = 3 };

  static constexpr const char* LIGHT_MATERIAL_PATH = "BuildElements/Materials/SourceLightMaterial";
  static constexpr float speedRotate = 20.0f;
  // Layers by number, as the project's layer table has them.
  static constexpr int kDefaultLayer = 0;
  static constexpr int kProbeLayer = 14;
  static constexpr int kSelfCollideOnlyLayer = 21;
  static constexpr int kElementLayer = 22;

  bool isHoldingRotating = false;
  bool isFixedPos = false;
  glm::vec3 fixedPos{0.0f};
  bool rotateToWalls = false;
  glm::vec3 roundPrecisionByAxis{1.0f};
  bool moveUp = false;
  State state = State::Translate;
  glm::vec3 currentRot{0.0f};
  glm::vec3 centerOffsetPlus{0.0f};
  glm::vec3 centerOffsetMinus{0.0f};
  bool isCanSetup = true;
  platform::Ref<platform::GameObject> parentElement;
  platform::Ref<BindingsOnElement> bindingsOnElement;

  void Init();
  void SetupBlock();
  void RotateBlock();
  void TakeOffBlock();
  void QuitRotateBlock();
  void CancelSelect();
  void SetColliders(CollidersState collidersState);
  void SetActiveCrossCollider(bool active);
  void SetColorMaterial(platform::GameObject& object, const glm::vec4& color, const std::string& colorName = "");
  void SetStartMaterial(platform::GameObject& object);
  void TestMapStarted();
  void TestMapStopped();
  bool Destroyed() const { return _destroyed; }
  TypeMaterial CurrentMaterial() const { return _currentMat; }

  // The element's colour display: the recorded objects' materials by kind of state.
  static void AddCount(const std::string& name, int delta);
  // Whether the element may be placed now: it is owned (or of an infinite catalog block) and
  // not used up. False also means Init refused it.
  bool CompareMaxCount();

  // x rounded to the nearest whole number, halves to the even one.
  static float R(float x);
  // v on the grid of cell p.
  static float G(float v, float p);
  // The placement of a held element over a surface, without the magnet and the probe: the
  // grid position for the hit point, the hit normal and the element's extents.
  glm::vec3 GridPosition(const glm::vec3& worldPos, const glm::vec3& normal);

 protected:
  // Keeps the materials of every rendered part, which the tints replace and SetStartMaterial restores.
  void RecordMaterials();
  void Update() override;
  void OnDestroy() override;

 private:
  void SetPos();
  void SetColorsCanSetup();
  void ShowColor(TypeMaterial kind, const glm::vec4& color);
  platform::Task GetCenterOffset();
  void MoveUpAlongRay(const glm::vec3& target);
  bool TouchBeganOnElement() const;
  bool IsVertical(const glm::vec3& normal) const;
  void Remove();

  platform::Ref<platform::GameObject> _crossCollider;
  glm::vec3 _startMousePos{0.0f};
  glm::vec3 _offset{0.0f};
  float _timer = 0.0f;
  glm::vec4 _successColor{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 _failColor{1.0f, 0.0f, 0.0f, 1.0f};
  std::vector<std::pair<platform::Ref<platform::GameObject>, std::vector<std::shared_ptr<platform::Material>>>> _startMaterials;
  TypeMaterial _currentMat = TypeMaterial::StartMat;
  bool _destroyed = false;
  bool _subscribed = false;
};
