#pragma once
// A walker on the navigation mesh of its scene. SetDestination asks for a path, which is
// planned on the agent's next frame (PathPending until then); each frame the agent then walks
// its corners at `speed`, turning toward where it goes, and stops within `stoppingDistance`
// of the end. With updatePosition off it walks nothing and follows its object instead (the
// object is moved by someone else); Move() shifts it and its object along the surface, never
// off it.
// A destination that moved less than `replanDistance` from the planned one keeps the path
// and only moves its end, so that chasing a walking target does not plan every frame.
#include <limits>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace platform {

class NavMesh;

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 720.0f;  // degrees a second
  float stoppingDistance = 0.0f;
  float replanDistance = 0.5f;
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;

  // False (and nothing planned) when the scene has no walkable surface.
  bool SetDestination(const glm::vec3& destination);
  const glm::vec3& Destination() const { return destination_; }
  bool PathPending() const { return pending_; }
  bool HasPath() const { return !pending_ && !corners_.empty(); }
  // Along the path from the agent to its end; infinite while the path is pending, 0 without one.
  float RemainingDistance() const;
  const std::vector<glm::vec3>& Corners() const { return corners_; }
  void ResetPath();

  // Where the agent stands; Warp puts it (and its object) at the nearest surface point.
  const glm::vec3& NextPosition() const { return position_; }
  void SetNextPosition(const glm::vec3& position);
  bool Warp(const glm::vec3& position);
  void Move(const glm::vec3& offset);
  bool IsOnNavMesh() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  NavMesh* Mesh();
  void Plan();
  void Walk(float seconds);
  void TurnToward(const glm::vec3& direction, float seconds);

  std::shared_ptr<NavMesh> mesh_;
  glm::vec3 position_{0.0f};
  glm::vec3 destination_{0.0f};
  glm::vec3 planned_{0.0f};
  std::vector<glm::vec3> corners_;
  size_t nextCorner_ = 0;
  bool pending_ = false;
};

}  // namespace platform
