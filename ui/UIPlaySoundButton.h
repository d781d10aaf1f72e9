#pragma once
// The sound of an interface widget: played through the sound player on click, hover, press,
// release, when shown or hidden, or only when asked (Custom), as its trigger says.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

class UIPlaySoundButton : public platform::Component {
 public:
  enum class Trigger : int32_t {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    Custom = 5,
    WhenShown = 6,
    WhenHidden = 7,
  };

  UIPlaySoundButton();
  UIPlaySoundButton(const UIPlaySoundButton& other);

  std::shared_ptr<const platform::AudioClip> audioClip;
  Trigger trigger = Trigger::OnClick;
  bool mIsOver = false;

  void Play();
  void OnClick();
  void OnHover(bool over);
  void OnPress(bool pressed);
  void OnSelect(bool selected);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay() const;
  void RegisterHandlers();
};
