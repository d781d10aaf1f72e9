/*
 * Turns the first touch on the screen into press, release and click events for one 3D object.
 * Update runs the click timer down, then tests the touch's phase and casts a ray through
 * TouchHitsMe. A release raises onPressUp even if the touch began elsewhere; onClick also needs
 * the timer to be running.
 */
#include "ui/ClickableObject.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "ui/hud/FollowTargetProjection.h"

uint32_t ClickableObject::LayerMaskOfClicks() {
  const uint32_t mask = platform::LayerMask::GetMask({LayerName});
  // Bit 0 is layer 0, the default one.
  return mask != 0 ? mask : 1u;
}

void ClickableObject::Awake() { platform::Log::Error("ClickableObject {} created", GetGameObject().Name()); }

void ClickableObject::Raise(const EventHandler<>& event) {
  if (event.Count() > 0) event.Invoke();
}

bool ClickableObject::TouchHitsMe(int index) const {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return false;
  const platform::Touch touch = platform::Input::GetTouch(index);
  const platform::Ray ray = camera->ScreenPointToRay(glm::vec3(touch.position, 0.0f));
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(ray.origin, ray.direction, &hit, RayLength, LayerMaskOfClicks())) return false;
  // The collider must sit on this very object; one on a child does not count.
  return hit.collider && &hit.collider->GetGameObject() == &GetGameObject();
}

void ClickableObject::Update() {
  // The timer runs before the menu check, so it also expires while a menu is open. With 0.3 s, a
  // release after 0.2 s still clicks, while one after 0.4 s finds -1 and raises only onPressUp.
  if (_checkClick >= 0.0f) {
    _checkClick -= platform::Time::DeltaTime();
    if (_checkClick < 0.0f) _checkClick = -1.0f;
  }
  if (onlyIfAllWindowsClosed && FollowTargetProjection::MenuOpen()) return;
  if (platform::Input::TouchCount() == 0) return;
  const platform::TouchPhase phase = platform::Input::GetTouch(0).phase;
  if (phase == platform::TouchPhase::Began && TouchHitsMe(0)) {
    platform::Log::Error("ClickableObject {} pressed", GetGameObject().Name());
    _checkClick = onClickPeriod;
    Raise(onPressDown);
  } else if (phase == platform::TouchPhase::Ended && TouchHitsMe(0)) {
    platform::Log::Error("ClickableObject {} released", GetGameObject().Name());
    Raise(onPressUp);
    if (_checkClick >= 0.0f) {
      // Cleared before the handlers run, so one press gives at most one click.
      _checkClick = -1.0f;
      platform::Log::Error("ClickableObject {} clicked", GetGameObject().Name());
      Raise(onClick);
    }
  }
}
