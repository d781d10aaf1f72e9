/*
 * Turns widget messages into one sound: the handlers registered at construction pass to OnClick,
 * OnHover or OnPress, which compare the event with the trigger and call Play. Showing and hiding
 * go straight to Play, without CanPlay's demand for an enabled component and a UIButton.
 */
#include "ui/UIPlaySoundButton.h"

#include <any>

#include "builder/SoundPlayer.h"
#include "platform/ui/UIButton.h"

UIPlaySoundButton::UIPlaySoundButton() { RegisterHandlers(); }

UIPlaySoundButton::UIPlaySoundButton(const UIPlaySoundButton& other)
    : Component(other), audioClip(other.audioClip), trigger(other.trigger) {
  // The handlers capture `this`, so a copy registers its own; mIsOver is not copied and starts
  // false.
  RegisterHandlers();
}

void UIPlaySoundButton::RegisterHandlers() {
  RegisterMessage("OnClick", [this] { OnClick(); });
  RegisterMessage("OnPress", [this](const std::any& argument) {
    const bool* pressed = std::any_cast<bool>(&argument);
    // A message without a bool argument counts as pressed, since any_cast on a pointer gives null
    // on a type mismatch.
    OnPress(!pressed || *pressed);
  });
  RegisterMessage("OnHover", [this](const std::any& argument) {
    const bool* over = std::any_cast<bool>(&argument);
    OnHover(!over || *over);
  });
}

bool UIPlaySoundButton::CanPlay() const { return Enabled() && GetComponent<platform::UIButton>() != nullptr; }

void UIPlaySoundButton::Play() { SoundPlayer::Play(audioClip); }

void UIPlaySoundButton::OnClick() {
  if (CanPlay() && trigger == Trigger::OnClick) Play();
}

void UIPlaySoundButton::OnHover(bool over) {
  if (trigger == Trigger::OnMouseOver) {
    // Repeated hover messages with the same state stop here, so the sound plays once per entry.
    if (mIsOver == over) return;
    mIsOver = over;
  }
  if (CanPlay() && ((over && trigger == Trigger::OnMouseOver) || (!over && trigger == Trigger::OnMouseOut))) Play();
}

void UIPlaySoundButton::OnPress(bool pressed) {
  if (trigger == Trigger::OnPress) {
    if (mIsOver == pressed) return;
    mIsOver = pressed;
  }
  if (CanPlay() && ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease))) Play();
}

void UIPlaySoundButton::OnSelect(bool selected) {
  // Without a game controller a selection counts only as the pointer leaving.
  if (CanPlay() && !selected) OnHover(selected);
}

void UIPlaySoundButton::OnEnable() {
  if (trigger == Trigger::WhenShown) Play();
}

void UIPlaySoundButton::OnDisable() {
  if (trigger == Trigger::WhenHidden) Play();
}
