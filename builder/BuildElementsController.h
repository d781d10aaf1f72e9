#pragma once
// The builder scene's pointer ray and the parents of blocks, terrain pieces and points. Every
// frame it casts a ray from the main camera through the pointer (the mouse on desktop, touch 0
// on phones) and keeps what it hit; a miss keeps the last hit. Its statics are the editing
// state the elements share. Main thread only.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

class BuildElement;
class Bindings;

class BuildElementsController : public platform::Component {
 public:
  static constexpr float kRayLength = 500.0f;
  // The pointer ray's layers: default, terrain and the background plane.
  static constexpr int kBackgroundLayer = 23;
  static constexpr uint32_t kDefaultLayers = (1u << 0) | (1u << 8) | (1u << kBackgroundLayer);

  static inline platform::Ref<BuildElementsController> instance;

  glm::vec3 startRotation{0.0f};
  platform::Ref<platform::GameObject> rotateControl;
  platform::Ref<platform::GameObject> parentElements;
  platform::Ref<platform::GameObject> parentTerrains;
  platform::Ref<platform::GameObject> parentPoints;
  uint32_t layers = kDefaultLayers;
  bool isRotateMode = false;

  static inline bool loadIsTrue = false;
  static inline platform::Ref<platform::GameObject> raycastObject;
  static inline glm::vec3 posMouse{0.0f};  // never assigned: the world origin
  static inline glm::vec3 normalVector{0.0f};
  static inline glm::vec3 worldPosMouse{0.0f};
  static inline std::vector<Bindings*> listBindings;
  static inline bool changed = false;
  static inline bool canTranslate = true;

  // The pointer: the mouse position on desktop, touch 0 on phones ((0, 0, 0) without one).
  static glm::vec3 GetInput(int index = 0);
  // A press began this frame (touch 0 beginning, or the left mouse button going down).
  static bool PointerBegan();
  // A press ended this frame (any touch ending, or the left mouse button going up).
  static bool PointerEnded();

  void SetRotateElement(bool state, BuildElement* element);
  // Closes the rotate control and removes every held or selected element that does not fit.
  void CancelSelect();

  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
