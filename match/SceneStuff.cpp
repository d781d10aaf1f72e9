/*
 * Sets up the capture-point scene and recolours its totem. Awake registers the instance, switches
 * off the listed objects and gives the coloured ones the free material; on the master client it
 * also creates the networked sync object. Start then fits both circles and the capture radius to
 * the size PointFinder reports. Later, ChangeTotemState turns one displayed state into both an
 * animator trigger and a shared material.
 */
#include "match/SceneStuff.h"

#include "builder/PointFinder.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/Realtime.h"
#include "platform/render/Renderer.h"

void SceneStuff::Awake() {
  instance = this;
  for (const auto& thing : thingsToOff)
    if (thing.Get()) thing->SetActive(false);
  platform::RealtimeClient& realtime = platform::SharedRealtime();
  if (realtime.InRoom() && realtime.IsMasterClient()) {
    platform::Log::Info("<color=yellow>[SceneStuff] create CapturePointSync</color>");
    // Only the master creates it, so the room gets one copy and not one per client.
    realtime.InstantiateRoomObject(SYNC_OBJECT_NAME, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  } else {
    platform::Log::Info("<color=yellow>[SceneStuff] I'm not master</color>");
  }
  for (const auto& renderer : thingsToSetColoredMaterial)
    if (renderer.Get()) renderer->SetSharedMaterial(materialFree);
}

void SceneStuff::Start() {
  if (!PointFinder::capturePoint()) return;
  const float r = PointFinder::maxCircleRadius();
  if (circleStatic.Get()) circleStatic->SetLocalScale(glm::vec3(r, circleStatic->LocalScale().y, r));
  circleAnimated.to.x = r;
  circleAnimated.to.z = r;
  // Keeps the default proportion between the drawn circle and the capture zone: a scale of 3.2
  // gives 3.2 * 6.5 / 1.6 = 13.
  captureRadius = r * DEFAULT_CAPTURE_RADIUS / DEFAULT_CIRCLE_RADIUS;
}

void SceneStuff::OnDestroy() {
  // An instance registered later by another object is left in place.
  if (instance == this) instance = nullptr;
}

const char* SceneStuff::TriggerName(TotemState state) {
  switch (state) {
    case TotemState::free: return "free";
    case TotemState::red: return "red";
    case TotemState::blue: return "blue";
  }
  return "";
}

void SceneStuff::ChangeTotemState(TotemState newState, bool reverseColors) {
  if (newState == totemState) return;
  TotemState shown = newState;
  if (reverseColors && newState == TotemState::red) shown = TotemState::blue;
  else if (reverseColors && newState == TotemState::blue) shown = TotemState::red;
  if (totemAnim.Get()) totemAnim->SetTrigger(TriggerName(shown));
  const std::shared_ptr<platform::Material>& material =
      shown == TotemState::blue ? materialBlue : shown == TotemState::red ? materialRed : materialFree;
  for (const auto& renderer : thingsToSetColoredMaterial)
    if (renderer.Get()) renderer->SetSharedMaterial(material);
  // Stores the real state, not the swapped one, because the check at the top compares it with the
  // next real state.
  totemState = newState;
}
