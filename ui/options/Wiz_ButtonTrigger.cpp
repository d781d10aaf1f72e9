/*
 * Ties a two-look button to one setting, picked by buttonType. Enabling goes through ReadState to
 * DirectSwitch, which shows a value without storing it; a click goes through Switch, which shows
 * the flipped value and then calls WriteState. ReadState and WriteState are parallel switches, so
 * a new kind needs a case in both. The static setters store a value and apply its immediate
 * effect, and they need no toggle instance.
 */
#include "ui/options/Wiz_ButtonTrigger.h"

#include "builder/MusicContainer.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UILabel.h"
#include "rooms/CameraController.h"
#include "tasks/SocialServicesConnection.h"

namespace {

constexpr const char* kHideJoystick = "HideJoystick";
constexpr const char* kMusic = "SettingsMusic";
constexpr const char* kEveryplayControl = "EveryplayOnOffControlNew";
constexpr const char* kEveryplay = "EveryplayOnOffNew";
constexpr const char* kEcoBattery = "EcoBattary";
constexpr const char* kAudioChat = "AudioChat";
constexpr const char* kVibrate = "Vibrate";
constexpr const char* kConnectedToServices = "ConnectedToServices";

platform::KeyValueStore& Settings() { return platform::Storage::Protected(); }

// Returns null past the last child, so an object with one child gets an on look and no off look.
// Only the upper bound is checked; index must not be negative.
platform::GameObject* ChildObject(platform::GameObject& owner, int index) {
  platform::Transform& transform = owner.GetTransform();
  if (index >= transform.ChildCount()) return nullptr;
  return &transform.GetChild(index)->GetGameObject();
}

}  // namespace

Wiz_ButtonTrigger* Wiz_ButtonTrigger::Create(platform::GameObject& parent, const char* name, ButtonType type) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  // Built inactive so that the kind is set before the toggle first reads its setting.
  object->SetActive(false);
  object->AddComponent<platform::UIButton>();
  // The order matters: Awake takes child 0 as the on look and child 1 as the off look, so swapping
  // the names would invert the display.
  for (const char* look : {"On", "Off"}) {
    platform::GameObject* child = platform::GameObject::Create(look);
    child->GetTransform().SetParent(&object->GetTransform(), false);
    child->AddComponent<platform::UILabel>()->SetText(look);
  }
  auto* toggle = object->AddComponent<Wiz_ButtonTrigger>();
  toggle->buttonType = type;
  object->SetActive(true);
  return toggle;
}

// Each of the three refs may stay empty when a child or the button is missing; DirectSwitch and
// ChangeTweenTarget check them before use.
void Wiz_ButtonTrigger::Awake() {
  RegisterMessage("OnClick", [this] { OnClick(); });
  on = platform::Ref<platform::GameObject>(ChildObject(GetGameObject(), 0));
  off = platform::Ref<platform::GameObject>(ChildObject(GetGameObject(), 1));
  _buttonColor = platform::Ref<platform::UIButton>(GetComponent<platform::UIButton>());
}

// DirectSwitch rather than Switch, so that showing the toggle neither writes the setting nor
// connects or disconnects the services.
void Wiz_ButtonTrigger::OnEnable() { DirectSwitch(ReadState()); }

void Wiz_ButtonTrigger::OnClick() {
  if (!IsActiveAndEnabled()) return;
  Switch();
}

// Flips the displayed state, not a freshly read one. DirectSwitch must come first because
// WriteState stores the member it sets.
void Wiz_ButtonTrigger::Switch() {
  DirectSwitch(!state);
  WriteState();
}

void Wiz_ButtonTrigger::DirectSwitch(bool newState) {
  state = newState;
  if (on) on->SetActive(state);
  if (off) off->SetActive(!state);
  ChangeTweenTarget();
}

// Keeps the button aimed at the look that is visible now; without this it would still target the
// one just hidden.
void Wiz_ButtonTrigger::ChangeTweenTarget() {
  if (!_buttonColor) return;
  _buttonColor->tweenTarget = state ? on : off;
}

// The defaults decide what a player sees before the first click: music starts on, the other stored
// flags start off. The everyplay setting is an integer, and only 1 counts as on.
bool Wiz_ButtonTrigger::ReadState() const {
  switch (buttonType) {
    case ButtonType::hideJoy:
      return Settings().GetBool(kHideJoystick, false);
    case ButtonType::music:
      return Settings().GetBool(kMusic, true);
    case ButtonType::everyplay:
      return platform::Storage::Plain().GetInt(kEveryplayControl, 0) == 1;
    case ButtonType::economy:
      return Settings().GetBool(kEcoBattery, false);
    case ButtonType::chat:
      return Settings().GetBool(kAudioChat, false);
    case ButtonType::vibro:
      return Settings().GetBool(kVibrate, false);
    case ButtonType::autoshoot:
      return loadAutofire ? loadAutofire() : false;
    case ButtonType::SocialServices:
      // The live connection decides the look, not the stored flag, so a stored true without a
      // connection shows as off.
      return SocialServicesConnection::isInstanceConnected();
    case ButtonType::AutoAim:
      // The flag is a static of the controller, so it is loaded from the preferences before it is
      // read.
      CameraController::LoadStateFromPrefs();
      return CameraController::autoAimActivated;
  }
  return false;
}

void Wiz_ButtonTrigger::WriteState() {
  switch (buttonType) {
    case ButtonType::hideJoy:
      SetHideJoystick(state);
      return;
    case ButtonType::music:
      SetMusic(state);
      return;
    case ButtonType::everyplay:
      SetEveryplay(state);
      return;
    case ButtonType::economy:
      SetEconomyOfEnergy(state);
      return;
    case ButtonType::chat:
      SetAudioChat(state);
      return;
    case ButtonType::vibro:
      SetVibration(state);
      return;
    case ButtonType::autoshoot:
      // Without the hook a click still flips the look but stores nothing, and ReadState gives off
      // at the next enable.
      if (saveAutofire) saveAutofire(state);
      return;
    case ButtonType::SocialServices:
      if (state) {
        SocialServicesConnection::instance().Connect();
      } else {
        SocialServicesConnection::instance().Disconnect();
      }
      Settings().SetBool(kConnectedToServices, state);
      return;
    case ButtonType::AutoAim:
      CameraController::SetAutoAimState(state);
      return;
  }
  platform::Log::Warning("Wiz_ButtonTrigger: unknown toggle kind {}", static_cast<int>(buttonType));
}

void Wiz_ButtonTrigger::SetHideJoystick(bool value) { Settings().SetBool(kHideJoystick, value); }

void Wiz_ButtonTrigger::SetMusic(bool value) {
  Settings().SetBool(kMusic, value);
  // The value is stored first, so the choice is kept even when there is no music container to
  // apply it to.
  if (MusicContainer* music = MusicContainer::Instance()) music->SetMusicEnabled(value);
}

void Wiz_ButtonTrigger::SetEveryplay(bool value) {
  // This key alone carries the choice, 1 or 0, and is the one ReadState looks at; the second key
  // becomes 1 for either value.
  platform::Storage::Plain().SetInt(kEveryplayControl, value ? 1 : 0);
  platform::Storage::Plain().SetInt(kEveryplay, 1);
}

void Wiz_ButtonTrigger::SetEconomyOfEnergy(bool value) {
  Settings().SetBool(kEcoBattery, value);
  platform::Application::SetTargetFrameRate(value ? 30 : 60);
}

void Wiz_ButtonTrigger::SetAudioChat(bool value) { Settings().SetBool(kAudioChat, value); }

void Wiz_ButtonTrigger::SetVibration(bool value) { Settings().SetBool(kVibrate, value); }
