/*
 * Small independent components, each tied to one scene object and started by its lifecycle calls
 * or a button. Where a component needs a widget that was not assigned, it looks for one on its own
 * object and does without if there is none.
 */
#include "ui/garage/SmallSceneComponents.h"

#include "core/GlobalVariables.h"
#include "platform/random/Random.h"
#include "platform/render/Screen.h"
#include "platform/task/Waits.h"
#include "ui/MenuEvents.h"

void OpenMenuButton::onClick() { MenuEvents::OpenMenuEvent(_menuType); }

void OpenMenuButton::Start() {
  if (!_button) _button = platform::Ref<platform::UIButton>(GetComponent<platform::UIButton>());
  if (!_button) return;
  platform::Ref<OpenMenuButton> self(this);
  // Handlers set earlier are dropped, so a click opens this menu and nothing else.
  _button->onClick.clear();
  _button->onClick.push_back([self] {
    if (self) self->onClick();
  });
}

glm::vec4 SetCanvasBounds::GetSafeArea() {
  return {0.0f, 0.0f, static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
}

void BlinkingSprite::Awake() {
  if (!visual) visual = platform::Ref<platform::UISprite>(GetComponent<platform::UISprite>());
  // The sprite sits on this object: it is switched, not its object.
  if (visual) visual->SetEnabled(false);
  if (!blinkin.IsRunning()) blinkin = StartTask(Blink());
}

void BlinkingSprite::OnEnable() {
  // Awake may have started the loop already; the check keeps a second one from blinking the same
  // sprite.
  if (!blinkin.IsRunning()) blinkin = StartTask(Blink());
}

platform::Task BlinkingSprite::Blink() {
  for (;;) {
    // With the defaults the sprite stays dark for 2 to 3 seconds, drawn anew each round, then is
    // lit for 0.2.
    co_await platform::WaitForSeconds(platform::Random::Global().Range(delayTime.x, delayTime.y));
    if (visual) visual->SetEnabled(true);
    co_await platform::WaitForSeconds(blinkTime);
    if (visual) visual->SetEnabled(false);
  }
}

void ClearToListDestroy::Start() { GlobalVariables::listDestroy.clear(); }

void CloseMessage::Close() {
  if (goMessage) goMessage->SetActive(false);
}
