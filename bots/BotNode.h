#pragma once
// A patrol node of the bots: a bot whose current node this is and that stands in the node's
// trigger volume moves on to a new node, even when it arrives off the node's centre. The
// node's own marker hides at start when the scene says so.
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/CollisionReceiver.h"

namespace platform {
class Renderer;
}  // namespace platform

class BotNode : public platform::Component, public platform::CollisionReceiver {
 public:
  static constexpr float VolumeRadius = 1.0f;

  bool hideInGame = true;
  platform::Ref<platform::Renderer> myVisual;

  // A plain map point made a node: this component and its trigger volume.
  static BotNode* Equip(platform::GameObject& point);

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  std::vector<platform::Ref<platform::Collider>> inside_;
};
