#pragma once
// A group of buttons of which at most one is selected (the mode, map and room-creation
// choices). Members join when they have set themselves up; the default member is selected
// once every member has joined and nothing was selected meanwhile. A locked member reacts to
// a click with its own message instead of being selected.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIButton.h"
#include "rooms/GameMode.h"

class UIPlaySoundButton;

class RadioButton : public platform::Component {
 public:
  platform::Ref<platform::GameObject> _selectFrame;
  platform::Ref<platform::UIButton> Button;
  bool Selected = false;
  bool IsInited = false;

  void SetSelected(bool selected);
  bool Locked() const { return _locked; }
  void SetLocked(bool locked);
  virtual void OnLockedClick() {}

 protected:
  void Awake() override;

 private:
  bool _locked = false;
  platform::Ref<UIPlaySoundButton> _soundScript;
  platform::Ref<platform::UIButton> _collider;  // the click-catching button among the children
};

// A map entry: its map value and whether it is the player's own built map.
class RadioButtonMap : public RadioButton {
 public:
  static constexpr const char* LockedOwnMapKey = "0876";

  std::string MapName;
  bool MyMap = false;

  void OnLockedClick() override;
};

class RadioButtonMode : public RadioButton {
 public:
  GameMode _modeID = GameMode{};
  GameMode Mode() const { return _modeID; }
};

class RadioGroupObject : public platform::Component {
 public:
  std::vector<platform::Ref<RadioButton>> _buttons;
  int _defaultIndex = -1;

  void AddButton(RadioButton* button, bool select);
  void RemoveButton(const std::string& buttonName);
  RadioButton* GetSelectedButton() const;
  void SelectButton(int index);
  void OnButtonClick(RadioButton* target);
  int ButtonsInited() const { return _buttonsInited; }

 protected:
  void Start() override;

 private:
  platform::Task Join(platform::Ref<RadioButton> button);

  int _buttonsInited = 0;
};
