#pragma once
// The meteor shower of the storm's look: a rain controller that, while it is on, drops copies
// of a meteor at random spots around its throw point every 0 to 1.5 s; each meteor spins,
// flies along its own forward direction a fixed distance every frame and bursts into a
// pooled explosion where it meets the ground (or, having met nothing, after a bounded flight,
// so that the rain never piles up). Main thread only.
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace BattleRoyale {

// Spins its object by a number of degrees a second about each axis.
class Rotator : public platform::Component {
 public:
  glm::vec3 degreesPerSecond{0.0f};

 protected:
  void Update() override;
};

// One meteor: its spinner turns its model (a child), its flight follows its own forward.
class Meteorite : public platform::Component {
 public:
  static constexpr const char* DefaultExplosion = "Explosions/Explosion_Build_Element";
  // Frames a meteor flies at most (400 units at its speed): one that meets no ground goes.
  static constexpr int MaxFlightFrames = 2000;

  float speed = 0.2f;  // units a frame, not a second
  std::string explosionPath = DefaultExplosion;
  platform::Ref<Rotator> rotator;
  float rotationSpeed = 500.0f;

  // The burst: a pooled explosion where the meteor is, and the meteor goes.
  void Boom();
  int FramesFlown() const { return frames_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  int frames_ = 0;
};

class MeteoriteRainController : public platform::Component {
 public:
  static constexpr int SpreadHalf = 50;      // the drop spot is the throw point + (i, 0, j), i, j in -50 .. 49
  static constexpr float MaxPauseSeconds = 1.5f;

  // Set by the scene: where meteors start, the meteor to copy (kept hidden), and what the
  // copies go under.
  platform::Ref<platform::GameObject> throwPoint;
  platform::Ref<platform::GameObject> sourceMeteorite;
  platform::Ref<platform::GameObject> parentMeteorite;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task Rain();
  platform::TaskHandle rain_;
};

// Adds the meteor shower to the storm's look: a rain that follows the watched player, high
// above it, shown and hidden with the look. Returns its object for the look's effect list.
platform::GameObject& AddMeteorShower(platform::GameObject& look);

}  // namespace BattleRoyale
