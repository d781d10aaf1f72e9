/*
 * Swaps the scene's ambient light, fog and sky for the storm's and back, and shows the objects
 * that belong to the look. OnEffects saves the scene's values before overwriting them; Flicker
 * then keeps rewriting the ambient light until OffEffect stops it and restores what was saved. The
 * flag on_ marks the saved values as valid. AddStormEffects builds the objects under the storm.
 */
#include "match/battleroyale/StormEffects.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/GlobalVariables.h"
#include "core/QuelYielders.h"
#include "match/battleroyale/MeteorShower.h"
#include "match/battleroyale/StormController.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSettings.h"
#include "platform/task/TaskScheduler.h"
#include "platform/time/Time.h"

namespace BattleRoyale {

void StormEffectController::Awake() {
  instance = platform::Ref<StormEffectController>(this);
  ActivateEffects(false);
}

void StormEffectController::OnDestroy() {
  // The render settings are static and outlast this component, so the scene's values must go back
  // before it disappears.
  if (on_) OffEffect();
  if (instance.Get() == this) instance = {};
}

void StormEffectController::ActivateEffects(bool on) {
  if (platform::GameObject* shown = hole.Get()) shown->SetActive(on);
  for (const platform::Ref<platform::GameObject>& effect : activateGO)
    if (platform::GameObject* object = effect.Get()) object->SetActive(on);
}

void StormEffectController::OnEffects() {
  ActivateEffects(true);
  if (platform::GameObject* followed = GlobalVariables::currentPlayer.Get(); followed && hole) {
    const glm::vec3 p = followed->GetTransform().Position();
    glm::vec3 centre = p;
    if (platform::Ref<StormController> storm = StormController::instance; storm && storm->stormEdge)
      centre = storm->stormEdge->Position();
    glm::vec3 away(p.x - centre.x, 0.0f, p.z - centre.z);
    // At the centre there is no direction and normalizing would give NaN, so the hole then stands
    // straight above the player. Otherwise, with the centre at (0, 0), a player at (300, 400)
    // gives (0.6, 0.8) and puts the hole at x 450, z 600.
    away = glm::length(away) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(away);
    platform::Transform& at = hole->GetTransform();
    at.SetPosition(p + away * HoleDistance + glm::vec3(0.0f, HoleHeight, 0.0f));
    at.LookAt(p);
    at.SetEulerAngles({0.0f, at.EulerAngles().y, 0.0f});  // only the turn about the vertical
  }
  if (platform::GameObject* cycle = dayNight.Get()) cycle->SetActive(false);
  // A repeated call must not save again: the settings already hold the storm's colours, and
  // OffEffect would bring those back as the scene's own.
  if (!on_) {
    reserveAmbient_ = platform::RenderSettings::ambientSkyColor;
    reserveFog_ = platform::RenderSettings::fogColor;
    reserveSky = platform::RenderSettings::skybox;
  }
  platform::RenderSettings::ambientSkyColor = ambientColor;
  platform::RenderSettings::fogColor = fogColor;
  platform::RenderSettings::skybox = quelSky;
  // Ends the flicker of an earlier call, so that only one task writes the ambient light.
  platform::TaskScheduler::Stop(blinkLight);
  blinkLight = StartTask(Flicker());
  on_ = true;
}

void StormEffectController::OffEffect() {
  ActivateEffects(false);
  if (platform::GameObject* cycle = dayNight.Get()) cycle->SetActive(true);
  // Stopped before the colours are restored, as a flicker still running would overwrite the
  // scene's ambient light.
  platform::TaskScheduler::Stop(blinkLight);
  blinkLight = {};
  if (!on_) return;
  // The flicker leaves the storm's tint behind: the scene's own light and fog come back with its sky.
  platform::RenderSettings::skybox = reserveSky;
  platform::RenderSettings::ambientSkyColor = reserveAmbient_;
  platform::RenderSettings::fogColor = reserveFog_;
  on_ = false;
}

platform::Task StormEffectController::Flicker() {
  platform::Random& random = platform::Random::Global();
  // Each round shifts all three channels by the same growing amount, then the next starts from the
  // base colour again. With a period of 0.1 and frames of 0.02 s, progress gains 0.2 a frame; an
  // offset of 0.05 takes red from 0.32 towards 0.37.
  float period = random.Range(0.1f, 0.2f);
  float offset = random.Range(-0.08f, 0.08f);
  float progress = 0.0f;
  for (;;) {
    co_await QuelYielders::EndOfFrame();
    const float k = std::clamp(progress, 0.0f, 1.0f);
    platform::RenderSettings::ambientSkyColor = {ambientColor.r + offset * k, ambientColor.g + offset * k,
                                                 ambientColor.b + offset * k, 1.0f};
    progress += platform::Time::DeltaTime() / period;
    if (progress >= 1.0f) {
      period = random.Range(0.1f, 0.2f);
      offset = random.Range(-0.08f, 0.08f);
      progress = 0.0f;
    }
  }
}

void StormFollowEffects::Follow() {
  if (platform::GameObject* followed = GlobalVariables::currentPlayer.Get())
    GetTransform().SetPosition(followed->GetTransform().Position() + offset);
}

void AddStormEffects(platform::GameObject& storm) {
  platform::GameObject* look = platform::GameObject::Create("StormEffects");
  look->GetTransform().SetParent(&storm.GetTransform(), false);
  platform::GameObject* hole = platform::GameObject::Create("StormHole");
  hole->GetTransform().SetParent(&look->GetTransform(), false);
  // Dust around the player while it stands in the storm.
  platform::GameObject* dust = platform::GameObject::Create("StormDust");
  dust->GetTransform().SetParent(&look->GetTransform(), false);
  dust->AddComponent<StormFollowEffects>()->offset = {0.0f, 2.0f, 0.0f};
  auto* effects = look->AddComponent<StormEffectController>();
  effects->hole = platform::Ref<platform::GameObject>(hole);
  effects->activateGO.push_back(platform::Ref<platform::GameObject>(dust));
  effects->activateGO.push_back(platform::Ref<platform::GameObject>(&AddMeteorShower(*look)));
  // The hole, dust and meteor shower are registered only now; an earlier call could not have
  // hidden them.
  effects->ActivateEffects(false);
}

}  // namespace BattleRoyale
