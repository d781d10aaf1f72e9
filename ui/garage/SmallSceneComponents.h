#pragma once
// Small scene components of the garage screens: a button that opens one menu, the safe area of
// the screen, a sprite that blinks now and then, the clean-up of the objects a lost match left
// to destroy, and a message that a button hides. Main thread only.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "ui/MenuType.h"

class OpenMenuButton : public platform::Component {
 public:
  MenuType _menuType = MenuType::Shop;  // set by the screen
  platform::Ref<platform::UIButton> _button;

  void onClick();

 protected:
  // The button's click handlers are replaced by this one.
  void Start() override;
};

class SetCanvasBounds : public platform::Component {
 public:
  // x, y, width, height: the whole screen.
  static glm::vec4 GetSafeArea();
};

class BlinkingSprite : public platform::Component {
 public:
  platform::Ref<platform::UISprite> visual;
  glm::vec2 delayTime{2.0f, 3.0f};  // seconds between blinks, from x to y
  float blinkTime = 0.2f;
  platform::TaskHandle blinkin;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::Task Blink();
};

class ClearToListDestroy : public platform::Component {
 protected:
  void Start() override;
};

class CloseMessage : public platform::Component {
 public:
  platform::Ref<platform::GameObject> goMessage;

  void Close();
};
