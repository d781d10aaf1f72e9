#pragma once
// One palette slot of the builder, and its two kinds: blocks and points are dragged out of
// the palette (the element is made once the pointer leaves the palette's 30 % at the right of
// the screen); terrain pieces are selected and applied with the equip button.
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace platform {
class UILabel;
}

class SlotBuilder : public platform::Component {
 public:
  enum class State { Idle = 0, WaitCreate = 1, Selected = 2 };

  State state = State::Idle;
  std::string nameElement;
  int indexSection = 0;
  bool indicatorFullUsing = false;

  void SelectSlot();
  void DeselectSlot();
  void UpdateCount();
  // The count label's text for the name ("∞", or left + "/" + owned); empty when not counted.
  static std::string CountText(const std::string& name);

 protected:
  void Awake() override;

 private:
  platform::Ref<platform::GameObject> selectSprite;
};

class SlotBuilderElements : public SlotBuilder {
 public:
  // The share of the screen width at which a drag out of the palette makes the element.
  static constexpr float kPaletteEdge = 0.7f;

  std::string folderPath = "BuildElements/";
  platform::Ref<platform::GameObject> parentElement;
  glm::vec3 scrollStartPos{0.0f};

  void OnPress(bool pressed);
  // The element, made under parentElement and initialised; null when it was refused.
  platform::GameObject* CreateElement();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool pressed_ = false;
};

class SlotBuilderTerrain : public SlotBuilder {
 protected:
  void Awake() override;
};
