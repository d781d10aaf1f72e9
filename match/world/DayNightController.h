#pragma once
// The time of day of a map: the sun turns (in steps, while the controller's own object turns
// smoothly), and its height sets the sun's and the night light's intensities, the ambient
// light, the fog, the stars' colour and the sky's atmosphere; day and night objects switch
// when a light's intensity reaches 0. In battle royale the room's day start is shared, and a
// client that comes later fast-forwards the cycle to it. Local only; main thread only.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Gradient.h"

namespace platform {
class GameObject;
class Light;
struct Material;
}  // namespace platform

class DayNightController : public platform::Component {
 public:
  static inline platform::Ref<DayNightController> instance;

  // Set by the scene.
  platform::Ref<platform::GameObject> lightRotate;  // the sun; its light is `mainLight`
  platform::Ref<platform::Light> nightLight;
  std::vector<platform::Ref<platform::GameObject>> dayObjects;
  std::vector<platform::Ref<platform::GameObject>> nightObjects;
  platform::Gradient nightDayColor;
  float maxIntensity = 3.0f;
  float minIntensity = 0.0f;
  float maxNightIntensity = 0.6f;
  float minNightIntensity = 0.0f;
  float minPoint = -0.2f;
  float maxAmbient = 1.0f;
  float minAmbient = 0.0f;
  float minAmbientPoint = -0.2f;
  platform::Gradient nightDayFogColor;
  platform::AnimationCurve fogDensityCurve;
  float fogScale = 1.0f;
  std::shared_ptr<platform::Material> startsMaterial;  // the stars
  platform::Gradient nightStarsColor;
  float dayAtmosphereThickness = 0.4f;
  float nightAtmosphereThickness = 0.87f;
  glm::vec3 dayRotateSpeed{0.0f};    // degrees a second about x, y, z
  glm::vec3 nightRotateSpeed{0.0f};
  float skySpeed = 1.0f;
  float timeBetweenRotate = 0.0f;  // seconds between two turns of the sun

  float timer = 0.0f;
  glm::vec3 rotate{0.0f};
  bool isDay = true;
  platform::Ref<platform::Light> mainLight;
  std::shared_ptr<platform::Material> skyMat;

  // The cycle one second at a time, as many seconds as the smallest whole number not below
  // `addTime` (none for 0 or less).
  void SynchronizationDayTime(float addTime);
  void SetDay(bool day);
  void ChangeByTime(float seconds);

  // The height value of a light: how far its forward points down, against `lowest`.
  static float Height(const platform::GameObject& light, float lowest);

  static void ResetForTests() { instance = {}; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

// The map's time of day as the battle-royale scene has it: the sun (a directional light
// with the moon's light on it, facing the other way), stars, and a day that lasts about
// eight minutes of match time. Returns the controller.
DayNightController& AddDayNightCycle();
