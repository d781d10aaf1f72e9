#pragma once
// A movable HUD button, in the battle HUD (type 0) or in the layout editor (type 1). Enabled,
// it places itself from the stored layout by its object name (its defaults when it has no
// entry). HUD buttons follow each save of the editor; editor buttons follow a reset, can be
// dragged, and a click cycles their size through 1.3, 1.5 and 0.8 times the base and back.
// Main thread only.
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"

class ButtonItemControl : public platform::Component {
 public:
  static constexpr int TypeHud = 0;
  static constexpr int TypeEditor = 1;
  static constexpr const char* UpdateMessage = "UpdateButtonsPosition";
  static constexpr const char* DefaultMessage = "DefaultButtonsPosition";

  glm::vec3 standartPosition{0.0f};
  float standartScale = 1.0f;
  int type = TypeHud;
  glm::vec3 startPosition{0.0f};
  glm::vec3 startMousePosition{0.0f};
  float coefScreen = 1.0f;  // screen pixels per interface unit
  glm::vec3 currentPosition{0.0f};
  float scaleDefault = 1.3f;
  bool has = false;
  bool moving = false;

  ButtonItemControl();
  ButtonItemControl(const ButtonItemControl& other);

  void UpdatePosition();
  // The base size: scaleDefault x standartScale.
  float BaseScale() const { return scaleDefault * standartScale; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RegisterHandlers();
  void OnString(const std::string& message);
  void OnPress(bool pressed);
  void CycleSize();
  void SetDefault();
  static glm::vec3 PointerPosition();

  bool subscribed_ = false;
};
