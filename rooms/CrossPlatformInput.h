#pragma once
// The own avatar's input in a scene with controls. At start it picks the movement
// controller of the platform (keyboard and mouse, the phone joystick, the phone-browser
// joystick), hands its direction to the avatar and turns its action events into game
// actions: fire, jump, reload and scope. The first live instance of a scene wins; a second
// one destroys its own object. Main thread only.
#include <glm/vec3.hpp>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "rooms/MoveController.h"
#include "ui/ActionButton.h"

class CrossPlatformInput : public platform::Component {
 public:
  static constexpr glm::vec3 ZERO_VECTOR{0.0f, 0.0f, 0.0f};

  // The live instance; empty once it is destroyed.
  static platform::Ref<CrossPlatformInput> Instance() { return instance; }
  // Relays the chosen controller's movement-input event.
  static inline EventHandler<> OnInputStarted;

  // The scene's three controllers; the one not chosen are deactivated at start.
  platform::Ref<MoveController> _mobileInput;
  platform::Ref<MoveController> _webGlMobileInput;
  platform::Ref<MoveController> _desktopInput;

  // The chosen controller's direction; zero while disabled or without a controller.
  glm::vec3 GetInput();
  void SetEnable(bool enabled) { _isEnabled = enabled; }
  // Starts the joystick pulse when the chosen controller is a touch controller.
  void ScaleJoystick();

  platform::Ref<MoveController> CurrentInput() const { return _currentInput; }

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Ref<MoveController> ChooseController() const;
  void RelayInputStarted() { OnInputStarted.Invoke(); }
  void TryMakeAction(ActionButton::ActionType type, bool pressed);

  platform::Ref<MoveController> _currentInput;
  bool _isEnabled = true;

  static inline platform::Ref<CrossPlatformInput> instance;
};
