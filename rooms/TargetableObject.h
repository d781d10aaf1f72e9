#pragma once
// Marks a player avatar or a bot as something aim assist and spawn choice can see. Knows
// whose it is, whether it may be aimed at (isValid) and by whom (isEnemy), and where its
// body and head boxes fall on the screen. Registers with TeamController while it lives.
// Main thread only.
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimeCallbacks.h"

namespace platform {
class Camera;
class Collider;
class RealtimePlayer;
}  // namespace platform

class TargetableObject : public platform::Component, public platform::RealtimeCallbacks {
 public:
  enum class Type { CAR = 0, MAN = 1, BOT_CAR = 2, BOT_MAN = 3 };

  // A box by centre and half extents.
  struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
  };
  // Pixels: left, top, width, height, with y measured down from the top of the screen.
  struct ScreenRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(float x, float y) const { return left <= x && x < left + width && top <= y && y < top + height; }
    float CenterX() const { return left + width * 0.5f; }
    float CenterY() const { return top + height * 0.5f; }
  };

  TargetableObject() = default;
  TargetableObject(const TargetableObject& other)
      : Component(other), type(other.type), bounds(other.bounds), boundsHead(other.boundsHead) {}

  Type type = Type::MAN;  // set in the template
  int team = 0;
  int modeGame = 0;
  glm::vec3 colliderParams{0.0f};
  float offset = 0.0f;
  Box bounds;
  Box boundsHead;
  std::array<glm::vec3, 8> t{};
  platform::Ref<platform::Collider> colliderTarget;
  bool isMine = false;

  // The live, enabled ones, for spawn choice.
  static std::vector<TargetableObject*> All();

  bool isValid();
  bool isEnemy();
  // The body and head rectangles seen by the camera.
  void GetScreenRect(const platform::Camera& camera, ScreenRect& body, ScreenRect& head);
  // The owner of a player's avatar (from its name "Player<actor>_..."), or none.
  std::shared_ptr<platform::RealtimePlayer> photonPlayer();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  // In team modes the owner's "Team" is read again at a notice about the owner: a player may
  // change sides mid-match.
  void OnPlayerPropertiesUpdate(const platform::PlayerPtr& player, const platform::RealtimeTable& changes) override;

 private:
  static ScreenRect Project(const platform::Camera& camera, const Box& box, std::array<glm::vec3, 8>& corners);
  void ReadCollider();

  std::shared_ptr<platform::RealtimePlayer> _photonPlayer;
  bool registered_ = false;
};
