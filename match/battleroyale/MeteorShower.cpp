/*
 * Builds the rain and runs it drop by drop. AddMeteorShower sets up the rain object, its tilted
 * throw point and a hidden source meteor, and returns the rain still inactive. Once the rain is
 * enabled, the controller's task loops, copying the source after a random pause. From then on a
 * copy needs nothing from the controller: Start picks its spin, Update carries it along its
 * forward direction, and Boom ends it.
 */
#include "match/battleroyale/MeteorShower.h"

#include "core/ObjectPool.h"
#include "core/QuelYielders.h"
#include "match/battleroyale/StormEffects.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/task/Task.h"
#include "platform/time/Time.h"

namespace BattleRoyale {

namespace {
// The rain stands this high above the watched player and falls steeply ahead of it.
constexpr float kRainHeight = 80.0f;
// At 70 degrees a meteor sinks about 0.94 and advances about 0.34 for each unit flown. Falling 80
// units thus takes about 85 units of flight, some 426 frames at speed 0.2, well inside
// MaxFlightFrames.
constexpr float kRainPitchDegrees = 70.0f;
}  // namespace

// Scaled by the frame time, so the spin rate does not depend on the frame rate, unlike the
// meteor's flight.
void Rotator::Update() { GetTransform().Rotate(degreesPerSecond * platform::Time::DeltaTime()); }

void Meteorite::Start() {
  // A copy's reference still names the original's spinner: each meteor spins its own model.
  if (Rotator* own = GetGameObject().GetComponentInChildren<Rotator>()) rotator = platform::Ref<Rotator>(own);
  // A meteor without a spinner still flies and bursts; it just does not turn.
  if (Rotator* spin = rotator.Get()) {
    platform::Random& random = platform::Random::Global();
    spin->degreesPerSecond = {random.Range(-rotationSpeed, rotationSpeed), random.Range(-rotationSpeed, rotationSpeed),
                              random.Range(-rotationSpeed, rotationSpeed)};
  }
}

void Meteorite::Update() {
  platform::Transform& at = GetTransform();
  const glm::vec3 forward = at.Forward();
  // The ray is as long as one step, so ground in the way is met before the meteor could pass
  // through it. With nothing met, the 2000th frame bursts it after 1999 steps.
  if (platform::Physics::Raycast(at.Position(), forward, nullptr, speed) || ++frames_ >= MaxFlightFrames) {
    Boom();
    return;
  }
  at.SetPosition(at.Position() + forward * speed);
}

void Meteorite::Boom() {
  if (platform::GameObject* explosion = ObjectPool::GetObjectFromPool(explosionPath, GetTransform().Position())) {
    explosion->GetTransform().SetParent(nullptr, true);
  }
  platform::Object::Destroy(&GetGameObject());
}

void MeteoriteRainController::OnEnable() { rain_ = StartTask(Rain()); }

// Its tasks stop with it; the meteors already falling finish their flight.
void MeteoriteRainController::OnDisable() { rain_ = {}; }

platform::Task MeteoriteRainController::Rain() {
  platform::Random& random = platform::Random::Global();
  for (;;) {
    co_await QuelYielders::WaitForSeconds(random.Range(0.0f, MaxPauseSeconds));
    // Read again after every pause, since the objects may go while the task waits. A missing one
    // skips this drop, not the loop.
    const platform::GameObject* from = throwPoint.Get();
    const platform::GameObject* source = sourceMeteorite.Get();
    if (from && source) {
      const platform::Transform& point = from->GetTransform();
      // The spread is added along the world's x and z, untouched by the throw point's tilt: from
      // (10, 80, 5), draws of -50 and 49 give (-40, 80, 54).
      const glm::vec3 spot = point.Position() + glm::vec3(static_cast<float>(random.Range(-SpreadHalf, SpreadHalf)), 0.0f,
                                                          static_cast<float>(random.Range(-SpreadHalf, SpreadHalf)));
      platform::GameObject* parent = parentMeteorite.Get();
      platform::GameObject* meteor = platform::Object::Instantiate(*source, spot, point.Rotation(),
                                                                   parent ? &parent->GetTransform() : nullptr);
      meteor->SetActive(true);
    }
  }
}

platform::GameObject& AddMeteorShower(platform::GameObject& look) {
  platform::GameObject* rain = platform::GameObject::Create("StormMeteorRain");
  // Kept off while it is built, so that the controller's task does not start before its references
  // are set.
  rain->SetActive(false);
  rain->GetTransform().SetParent(&look.GetTransform(), false);
  rain->AddComponent<StormFollowEffects>()->offset = {0.0f, kRainHeight, 0.0f};
  platform::GameObject* point = platform::GameObject::Create("ThrowPoint");
  point->GetTransform().SetParent(&rain->GetTransform(), false);
  point->GetTransform().SetLocalEulerAngles({kRainPitchDegrees, 0.0f, 0.0f});
  // The meteor copied for every drop stays hidden; its copies fall under the look's object,
  // not under the rain, so that they keep their flight when the rain moves with the player.
  platform::GameObject* meteor = platform::GameObject::Create("Meteorite");
  meteor->SetActive(false);
  meteor->GetTransform().SetParent(&rain->GetTransform(), false);
  meteor->AddComponent<Meteorite>();
  // The spinner sits on a child because turning the meteor itself would turn the forward direction
  // it flies along.
  platform::GameObject* model = platform::GameObject::Create("Model");
  model->GetTransform().SetParent(&meteor->GetTransform(), false);
  model->AddComponent<Rotator>();
  auto* controller = rain->AddComponent<MeteoriteRainController>();
  controller->throwPoint = platform::Ref<platform::GameObject>(point);
  controller->sourceMeteorite = platform::Ref<platform::GameObject>(meteor);
  controller->parentMeteorite = platform::Ref<platform::GameObject>(&look);
  return *rain;
}

}  // namespace BattleRoyale
