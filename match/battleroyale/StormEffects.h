#pragma once
// The storm's look while the own player stands in it: a hole in the sky beyond the player on
// the far side from the storm's centre, further effect objects, the storm's ambient light, fog
// and sky, and a flicker of the ambient light; and effects that follow the watched player.
// The storm controller switches the look on when its damage starts and off when the player
// is inside the edge again. Main thread only.
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class GameObject;
}

namespace BattleRoyale {

class StormEffectController : public platform::Component {
 public:
  static constexpr float HoleDistance = 250.0f;  // beyond the player, away from the centre
  static constexpr float HoleHeight = 200.0f;

  // Set by the scene.
  platform::Ref<platform::GameObject> hole;
  std::vector<platform::Ref<platform::GameObject>> activateGO;
  glm::vec4 ambientColor{0.32f, 0.18f, 0.42f, 1.0f};
  glm::vec4 fogColor{0.42f, 0.24f, 0.52f, 1.0f};
  std::string quelSky = "StormSky";
  // The day/night cycle object, hidden while the look is on (none on a map without one).
  platform::Ref<platform::GameObject> dayNight;

  std::string reserveSky;
  platform::TaskHandle blinkLight;
  static inline platform::Ref<StormEffectController> instance;

  void ActivateEffects(bool on);
  void OnEffects();
  void OffEffect();
  bool EffectsOn() const { return on_; }

  static void ResetForTests() { instance = {}; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task Flicker();
  bool on_ = false;
  // What the look replaced, put back when it goes off.
  glm::vec4 reserveAmbient_{0.0f};
  glm::vec4 reserveFog_{0.0f};
};

// Keeps its object at the watched player's position plus an offset, after every frame.
class StormFollowEffects : public platform::Component {
 public:
  glm::vec3 offset{0.0f};

 protected:
  // Shown, it stands at the player at once (not only after the frame's updates).
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

// Adds the storm's look to a battle-royale scene under the storm object.
void AddStormEffects(platform::GameObject& storm);

}  // namespace BattleRoyale
