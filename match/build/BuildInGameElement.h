#pragma once
// An element built during a match: the own preview, which follows the view on the grid and is
// tinted by whether it may be placed, and the placed block (or another player's copy), which
// stands still as a networked scene object.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "builder/BuildElement.h"
#include "platform/object/Ref.h"

namespace platform {
class AudioClip;
class Collider;
}

class BuildInGameElement : public BuildElement {
 public:
  static constexpr const char* _tintColor = "_TintColor";
  static constexpr float kMaxHeight = 180.0f;
  static constexpr int kPreviewLayer = 14;

  float raycastDistance = 6.0f;
  float heightOffset = 0.0f;
  std::shared_ptr<const platform::AudioClip> buildSound;  // played where a block is placed
  std::vector<platform::Ref<platform::Collider>> colliders;
  bool setuped = false;
  bool isMine = true;
  float _inGameTimer = 0.1f;

  // The grid: value / precision rounded (halves to even), then the offset toward the value.
  static float roundPrecisionWithOffset(float value, float precision, float offset);
  // The yaw on the quarter turns, 0..270.
  static float SnapYaw(float yawDegrees);
  // Where the preview stands for a target point and the avatar's yaw: on the grid, the half
  // cell across the element's facing.
  glm::vec3 SnapPosition(const glm::vec3& point, float snappedYaw) const;

  bool IsNotSoHigh() const;
  bool IsResEnought() const;
  bool CanPlace() const { return isCanSetup && IsResEnought() && IsNotSoHigh(); }
  // Follows the view; false (the preview removed) without an own avatar.
  bool SetPosition();
  void CheckCanSetup();
  void SetupElement();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Tint(bool fits);
  int tinted_ = -1;
};
