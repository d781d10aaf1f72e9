/*
 * Turns the ball's first contact into a burst of arrows and repeats that burst on the other
 * clients. InitOrigin starts a timer that widens the spread in flight; Crush stops it, works out
 * start and direction, makes the owner's arrows and sends the same inputs in a remote call.
 * CreateArrowsToOther checks those inputs and feeds them to the same CreateArrows. The two sides
 * share the field angle, which has to be set before CreateArrows runs.
 */
#include "combat/CannonGrenade.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include "combat/damage/DamageGetter.h"
#include "combat/projectiles/FlackArrow.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/resource/Resources.h"
#include "rooms/ModeController.h"

namespace {

constexpr float kSurfaceOffset = 0.0001f;
constexpr float kProbeLength = 1.0f;

void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Shifting the bits out from the top byte makes the order independent of the machine: 1.0f is
  // 0x3F800000 and goes out as 3F 80 00 00.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

float GetFloat(const std::vector<uint8_t>& in, size_t pos) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) bits = (bits << 8) | in[pos + i];
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Below a length of 1e-5 the result is zero instead of a division by almost nothing, so callers
// must expect a zero direction.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// Truncation works toward zero on both sides: 2.567 becomes 2.56 and -2.567 becomes -2.56.
float CutTwoDecimals(float value) { return std::trunc(value * 100.0f) / 100.0f; }

}  // namespace

std::vector<uint8_t> CannonGrenade::Serialize(const VectorData& data) {
  std::vector<uint8_t> out;
  out.reserve(12);
  PutFloat(out, data.x);
  PutFloat(out, data.y);
  PutFloat(out, data.z);
  return out;
}

CannonGrenade::VectorData CannonGrenade::Deserialize(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 12) return VectorData{};
  return VectorData{GetFloat(bytes, 0), GetFloat(bytes, 4), GetFloat(bytes, 8)};
}

CannonGrenade::VectorData CannonGrenade::Cut(const glm::vec3& v) {
  return VectorData{CutTwoDecimals(v.x), CutTwoDecimals(v.y), CutTwoDecimals(v.z)};
}

void CannonGrenade::InitOrigin() {
  Init(true);
  // Zero bursts lets Crush act again, and stopping the old timer keeps two timers from both
  // raising angle.
  bursts = 0;
  StopTask(angleTimer_);
  angleTimer_ = StartTask(AngleTimer());
}

platform::Task CannonGrenade::AngleTimer() {
  angle = StartAngle;
  // From 60 in steps of 10 every 0.1 seconds, the spread is 90 after about 0.3 seconds and reaches
  // 270 after 21 steps, about 2.1 seconds.
  while (angle < MaxAngle) {
    co_await QuelYielders::WaitForSeconds(AngleStepSeconds);
    angle = static_cast<int16_t>(angle + AngleStep);
  }
}

void CannonGrenade::Crush(const platform::RaycastHit& hit) {
  // One burst per ball; a contact with the thrower is no contact.
  if (bursts > 0 || IsIgnoredContact(hit)) return;
  // Freezes the spread, so the local fan and the remote call use the same angle.
  StopTask(angleTimer_);
  platform::Rigidbody* body = Rigidbody();
  const glm::vec3 v = body ? body->Velocity() : glm::vec3(0.0f);
  // Lifted slightly off the surface so that the probe below does not start on the face just hit.
  const glm::vec3 p = hit.point + hit.normal * kSurfaceOffset;
  platform::Collider* collider = hit.GetCollider();
  glm::vec3 start = p;
  glm::vec3 direction = v;
  platform::RaycastHit stickTo = hit;
  if (!collider || !collider->GetComponent<DamageGetter>()) {
    // Anything without a DamageGetter reflects the burst: velocity (0, -3, 4) on a floor with
    // normal (0, 1, 0) leaves as (0, 3, 4).
    direction = glm::reflect(v, hit.normal);
    platform::RaycastHit probe;
    const glm::vec3 along = NormalizedOrZero(direction);
    if (glm::length(along) > 0.0f &&
        platform::Physics::Raycast(p, along, &probe, kProbeLength, platform::Physics::kDefaultRaycastLayers,
                                   platform::QueryTriggerInteraction::Ignore)) {
      // A corner sends the burst back out; the ball sticks to the corner's other face.
      start = probe.point;
      direction = glm::reflect(direction, probe.normal);
      stickTo = probe;
    }
  } else {
    // On a damageable target the arrows keep the flight direction and start one unit back along
    // it, so they fly into the target.
    start = p - NormalizedOrZero(v);
  }
  CreateArrows(start, direction, true, Life());
  if (ModeController::isOnline && PhotonWhizzbang) {
    // The life is clamped and truncated, which keeps it inside the range CreateArrowsToOther
    // accepts.
    PhotonWhizzbang->SendRPC(::PhotonWhizzbang::CreateArrowsToOtherCall,
                             {platform::RealtimeTypes::ToValue(Cut(start)),
                              platform::RealtimeTypes::ToValue(Cut(direction)), int16_t{angle},
                              static_cast<int16_t>(std::trunc(std::clamp(Life(), 0.0f, MaxLifeSeconds)))});
  }
  VelcroGrenade::Crush(stickTo);
}

glm::vec3 CannonGrenade::ArrowHeading(const glm::vec3& direction, const glm::vec3& r, int16_t spread) {
  const glm::vec3 n = NormalizedOrZero(direction);
  const float k = static_cast<float>(spread) / 180.0f;
  // A spread of 0 gives n itself, and a larger one lets r weigh more. With n = (0, 0, 1), r =
  // (0.8, 0, 0) and spread 90, k is 0.5 and the sum is (0.2, 0, 1.5) before normalizing.
  return NormalizedOrZero(n + (n + r * k) * k);
}

void CannonGrenade::CreateArrows(const glm::vec3& startPos, const glm::vec3& reflectedDirection, bool isMine,
                                 float lifeArrow) {
  // Counted before the template check, so a ball without a bullet still uses up its one burst.
  ++bursts;
  lastBurstStart = startPos;
  lastBurstDirection = reflectedDirection;
  if (bullet.empty()) return;
  // The same seed for every burst on every client: the same fan everywhere.
  std::mt19937 random(MAGIC_SEED);
  // The remainder 0 to 19 becomes -1.0 to 0.9 in steps of 0.1. The cast to int comes before the
  // subtraction, which would wrap around in unsigned arithmetic.
  auto draw = [&random] { return static_cast<float>(static_cast<int>(random() % 20u) - 10) / 10.0f; };
  const int count = std::clamp(numArrows, 0, MaxArrows);
  const glm::quat rotation = GetTransform().Rotation();
  for (int i = 0; i < count; ++i) {
    platform::GameObject* object = platform::Resources::Instantiate(bullet, startPos, rotation);
    if (!object) {
      platform::Log::Error(fmt::format("CannonGrenade: no flak arrow {}", bullet));
      return;
    }
    // Inactive until its fields, velocity, name and rotation are all set.
    object->SetActive(false);
    auto* arrow = object->GetComponent<FlackArrow>();
    if (arrow) {
      arrow->isMine = isMine;
      arrow->damage = Damage;
      arrow->life = lifeArrow;
    }
    // Three draws per arrow, taken even when a component is absent, so later arrows keep their
    // place in the sequence.
    const float a = draw();
    const float b = draw();
    const float c = draw();
    const glm::vec3 heading = ArrowHeading(reflectedDirection, {a, b, c}, angle);
    const glm::vec3 velocity = heading * static_cast<float>(ThrowPower) * speedKoeff;
    if (auto* body = object->GetComponent<platform::Rigidbody>()) body->SetVelocity(velocity);
    object->SetName(bullet);
    // A zero velocity has no direction to normalize, so the arrow then keeps the ball's rotation.
    // Otherwise its up axis is turned onto the velocity.
    if (glm::length(velocity) > 1e-5f) {
      object->GetTransform().SetRotation(
          platform::Quaternions::FromToRotation(object->GetTransform().Up(), glm::normalize(velocity)) * rotation);
    }
    object->SetActive(true);
  }
}

void CannonGrenade::CreateArrowsToOther(const VectorData& startPlace, const VectorData& direction, int16_t receivedAngle,
                                        int16_t lifeArrow) {
  if (receivedAngle < 0 || receivedAngle > MaxAngle || lifeArrow < 0 ||
      lifeArrow > static_cast<int16_t>(MaxLifeSeconds)) {
    platform::Log::Warning(fmt::format("CannonGrenade: burst with spread {} and life {} ignored", receivedAngle, lifeArrow));
    return;
  }
  // CreateArrows reads the spread from this field, not from a parameter.
  angle = receivedAngle;
  CreateArrows(startPlace.ToVector3(), direction.ToVector3(), false, lifeArrow);
}
