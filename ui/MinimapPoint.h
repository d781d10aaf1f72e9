#pragma once
// One other player's or bot's marker on the minimap: coloured by team, and an enemy shows
// only while it fires (where the mode allows) and fades out over 3 s after.
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimeCallbacks.h"

namespace platform {
class NetworkView;
class UISprite;
}  // namespace platform

class BotController;
class PlayerManager_2;
class TargetableObject;

class MinimapPoint : public platform::Component, public platform::RealtimeCallbacks {
 public:
  static constexpr float timeToTransparant = 3.0f;
  static constexpr float ChildAlpha = 0.7f;

  bool isEnemy = false;
  int team = 0;
  bool isFire = false;
  platform::Ref<platform::UISprite> mySprite;  // its first child holds a second sprite
  glm::vec4 redTeam{1.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 blueTeam{0.0f, 0.0f, 1.0f, 1.0f};
  float timer = 0.0f;
  platform::Ref<TargetableObject> playerTO;
  platform::Ref<platform::NetworkView> playerPhotonView;
  platform::Ref<PlayerManager_2> playerPM;
  platform::Ref<BotController> playerBC;

  void GetTeam();
  bool isDead() const;
  bool CheckEnemy();

 protected:
  void Start() override;
  void Update() override;
  void OnPlayerPropertiesUpdate(const platform::PlayerPtr& player, const platform::RealtimeTable& changes) override;

 private:
  void Colour(const glm::vec4& colour);
  void SetAlpha(float alpha);
  float Alpha() const;
  platform::UISprite* ChildSprite() const;
};
