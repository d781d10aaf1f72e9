#pragma once
// Keeps the copies of a networked object in step with its owner: the owner sends its world
// position and rotation on the object's state stream; every other client moves its copy
// from where it was when a state arrived towards that state, over the interval between the
// last two states' send times. Runs only while the match is online. Copies owned by other
// clients survive scene changes. The three public fields come from the scene data.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/realtime/NetworkBehaviour.h"

class SmoothMoveSync : public platform::NetworkBehaviour {
 public:
  std::function<void()> doIfMine;
  std::function<void()> doIfNotMine;
  bool repeatEvents = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnSerializeView(platform::StateStream& stream, const platform::MessageInfo& info) override;

 private:
  // Runs the owner's or the copy's actions; a copy is kept across scene changes.
  void RunOwnerEvents();

  glm::vec3 _realPosition{0.0f};
  glm::vec3 _positionAtLastPacket{0.0f};
  glm::quat _realRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat _rotationAtLastPacket{1.0f, 0.0f, 0.0f, 0.0f};
  double _currentTime = 0.0;
  double _currentPacketTime = 0.0;
  double _lastPacketTime = 0.0;
  double _timeToReachGoal = 0.0;
};
