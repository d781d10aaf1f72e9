#pragma once
// The training script's hold on the own avatar: camera turns and field of view, animations,
// the shake and the placement in the yard. The avatar of the training mode gets it at
// creation; it hides the avatar until the wake sequence shows it. Main thread only.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "bots/training/TrainingHooks.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace Training {

class TrainingPlayer : public platform::Component {
 public:
  static constexpr float ShakeSeconds = 11.0f;
  static constexpr float YardFieldOfView = 85.0f;

  static inline platform::Ref<TrainingPlayer> Player;

  // Stops every timed task the scripted player hosts, when one exists.
  static void StopAll();

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);

  void SetActive(bool on);
  void SetAnimSpeed(float value);
  void OpenDoorAnimation();
  void HoldCatAnimation();
  void StartShake();
  platform::Task SmothFOVReducing();
  void SettingsAfterBlackhole(const platform::Transform& point);
  platform::Task LookToObjectCoroutine(float speed, platform::Ref<platform::GameObject> target);
  void LookToObject(float t, const glm::vec3& target, const glm::vec3& start);
  // The view direction of the avatar's camera (its forward without a camera).
  glm::vec3 CameraForward() const;
  glm::vec3 CameraPosition() const;
  platform::Transform* RightHand() const { return _parts.rightHand; }

  static void ResetForTests() { Player = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AvatarParts _parts;
};

}  // namespace Training
