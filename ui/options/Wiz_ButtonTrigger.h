#pragma once
// An on/off toggle of the settings screen that owns one setting: it shows the stored state
// whenever it is enabled (the first child is the "on" look, the second the "off" look) and a
// click flips it and writes it back. Most settings are in the protected store. Main thread only.
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UIButton.h"

class Wiz_ButtonTrigger : public platform::Component {
 public:
  enum class ButtonType : int32_t {
    hideJoy = 0,
    music = 1,
    everyplay = 2,
    economy = 3,
    chat = 4,
    vibro = 5,
    autoshoot = 6,
    SocialServices = 7,
    AutoAim = 8,
  };

  // The auto-fire switch lives with the weapons (set by the combat module).
  static inline bool (*loadAutofire)() = nullptr;
  static inline void (*saveAutofire)(bool on) = nullptr;

  ButtonType buttonType = ButtonType::hideJoy;  // set by the screen that builds it
  bool state = false;
  platform::Ref<platform::GameObject> on;
  platform::Ref<platform::GameObject> off;
  platform::Ref<platform::UIButton> _buttonColor;

  void OnClick();
  void Switch();
  // Shows a state without storing it.
  void DirectSwitch(bool newState);
  void ChangeTweenTarget();

  static void SetHideJoystick(bool value);
  static void SetMusic(bool value);
  static void SetEveryplay(bool value);
  static void SetEconomyOfEnergy(bool value);
  static void SetAudioChat(bool value);
  static void SetVibration(bool value);

  // A toggle button named name under parent, with its on and off looks.
  static Wiz_ButtonTrigger* Create(platform::GameObject& parent, const char* name, ButtonType type);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool ReadState() const;
  void WriteState();
};
