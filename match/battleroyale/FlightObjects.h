#pragma once
// The two cosmetic objects of the fall that every client sees: the flier the player hangs
// under (Parashute) and the trails on hands and feet (TrailPlayer). The owner creates each on
// all clients with the flier and trail the equipment store holds as current; every client
// hangs it on the avatar of the object's owner on that same client (found by the owner's
// actor number, never by the name the owner sends along), and a trail key another client
// names is used only when the catalog has such a trail. The shop preview makes unnetworked
// copies (InstantiateOffline). RegisterFlightTemplates makes the templates.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Ref.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/task/TaskHandle.h"
#include "shop/ShopItem.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

namespace BattleRoyale {

class Parashute : public platform::NetworkBehaviour {
 public:
  static constexpr const char* PATH = "BattleRoyale/";
  static constexpr const char* PATH_ICONS = "BattleRoyale_Items/";
  static constexpr const char* ANIM_IDLE = "idle";
  static constexpr const char* ANIM_FLIERS_LAYER = "Fliers";
  static constexpr const char* MAGIC_PUFF = "MagicPuff";
  static constexpr const char* NETWORK_DESTROY = "NetworkDestroy";
  static constexpr double PUFF_SECONDS = 2.0;  // the pooled puff returns after this long

  // Where and how large the flier stands in the shop preview.
  struct SetupForShop {
    glm::vec3 position{0.0f};
    float scaleSquareScreen = 1.0f;
    float scaleWidthScreen = 1.0f;
    // scaleWidthScreen on a screen wider than 1.5 times its height, else scaleSquareScreen.
    float Scale() const;
  };

  float cameraDistance = -15.0f;  // the third-person camera's distance under this flier
  SetupForShop setupForShop;
  ShopItem Item;  // the catalog entry; every copy knows its key (Item.ItemId)
  float _curAnimDirection = 0.5f;

  // The current flier of the equipment store, created on all clients at the parent's
  // position; null (logged) when the catalog has no flier of that id or outside a room.
  static Parashute* InstantiateOnline(const std::string& playerName, platform::Transform& parent);
  // An unnetworked copy of that catalog flier under the parent, for the shop preview; null
  // (logged) for a key that is not a catalog flier.
  static Parashute* InstantiateOffline(std::string_view flierId, platform::Transform& parent);
  // The owner destroys it on all clients; any other client asks the master client.
  void NetworkDestroy();
  // The "MagicPuff" effect on the avatar the flier hangs on.
  void DoSmokePuff();
  platform::Transform* Parent() const { return _myParent.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task HangOnOwner();

  platform::Ref<platform::Animator> _myAnim;
  platform::Ref<platform::Transform> _myParent;
  bool inBattle_ = false;
};

class TrailPlayer : public platform::NetworkBehaviour {
 public:
  static constexpr const char* PATH_CONTROLLER = "BattleRoyale/PrefabsTrails/TrailController";
  static constexpr const char* PATH_ICONS = "BattleRoyale_Items/";
  static constexpr const char* PATH_SHOP = "BattleRoyale/PrefabsTrails/FallTrailsShop/";
  static constexpr const char* PATH_IN_GAME = "BattleRoyale/PrefabsTrails/FallTrails/";
  static const std::vector<std::string>& PointsNamesFull();
  static const std::vector<std::string>& PointsNamesArmsOnly();

  std::string TrailId;
  std::vector<platform::Ref<platform::Transform>> _trailPoints;

  // The current trail of the equipment store on all clients; null (logged) when the catalog
  // has no trail of that id or outside a room.
  static TrailPlayer* InstantiateOnline(const std::string& playerName, platform::Transform& parent);
  // The shop's trail line, and the match's trail at one body point; null (logged) for a key
  // that is not a catalog trail.
  static platform::GameObject* InstantiateOffline(std::string_view trailId, platform::Transform& parent);
  static platform::GameObject* InstantiateOfflineInGame(std::string_view trailId, platform::Transform& parent);
  // The trail at each body point of the root the trail item uses (hands only, or all four).
  void SpawnTrails(platform::Transform& root);
  void NetworkDestroy();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task HangOnOwner();
};

// The flier templates of every catalog flier, the trail controller, the in-game and shop
// trail of every catalog trail, the smoke puff and the wind of the free fall.
void RegisterFlightTemplates();

// The avatar of the view's owner among the objects of the view's own client, else null.
platform::Transform* OwnersAvatar(const platform::NetworkView& view);

}  // namespace BattleRoyale
