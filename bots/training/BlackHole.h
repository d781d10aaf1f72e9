#pragma once
// The black hole of the training's bedroom: once started it pulls its objects in, one after
// another at random intervals, each flying into the hole and vanishing. Main thread only.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class AudioSource;
}

class BlackHole : public platform::Component {
 public:
  static constexpr float ReleaseMinSeconds = 0.7f;
  static constexpr float ReleaseMaxSeconds = 2.0f;

  float speed = 2.0f;
  std::vector<platform::Ref<platform::GameObject>> objects;
  int nextIndex = 0;

  static inline platform::Ref<platform::AudioSource> myAudio;

  void StartHole();
  glm::vec3 HolePosition() const;
  // Objects whose flight has ended.
  int Swallowed() const { return swallowed; }

  static void ResetForTests() { myAudio = nullptr; }

 protected:
  void Awake() override;

 private:
  platform::Task ReleaseChain();
  platform::Task Fly(platform::Ref<platform::GameObject> object);

  platform::Transform* hole = nullptr;
  int swallowed = 0;
};
