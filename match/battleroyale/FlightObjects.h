#pragma once
// The two cosmetic objects of the fall that every client sees: the flier the player hangs
// under (Parashute) and the trails on hands and feet (TrailPlayer). Each is created on all
// clients by the owner; every client hangs it on the avatar of the object's owner (found by
// the owner's actor number, not by a name from the wire), and a trail named by another
// client is used only when the catalog has it. RegisterTemplates makes the templates.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/realtime/NetworkBehaviour.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace BattleRoyale {

class Parashute : public platform::NetworkBehaviour {
 public:
  static constexpr const char* PATH = "BattleRoyale/";
  static constexpr const char* MAGIC_PUFF = "MagicPuff";
  float cameraDistance = -15.0f;
  std::string ItemId;  // the flier's catalog key

  // The owner's flier of the current id on all clients; null without a catalog entry.
  static platform::GameObject* InstantiateOnline(platform::Transform& parent);
  void NetworkDestroy();
  platform::Transform* Parent() const { return _myParent.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::Transform> _myParent;
};

class TrailPlayer : public platform::NetworkBehaviour {
 public:
  static constexpr const char* PATH_CONTROLLER = "BattleRoyale/PrefabsTrails/TrailController";
  static constexpr const char* PATH_IN_GAME = "BattleRoyale/PrefabsTrails/FallTrails/";
  static const std::vector<std::string>& PointsNamesFull();
  static const std::vector<std::string>& PointsNamesArmsOnly();

  std::string TrailId;
  std::vector<platform::Ref<platform::Transform>> _trailPoints;

  static platform::GameObject* InstantiateOnline(platform::Transform& parent);
  void SpawnTrails(platform::Transform& root);
  void NetworkDestroy();

 protected:
  void Start() override;
  void OnDestroy() override;
};

// The flier templates of every catalog flier, the trail controller and the in-game trail
// line of every catalog trail.
void RegisterFlightTemplates();

// The avatar owned by that actor, else null.
platform::Transform* AvatarOfActor(int actorNumber);

}  // namespace BattleRoyale
