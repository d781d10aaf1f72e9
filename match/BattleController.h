#pragma once
// The battle scene's entry: when it starts it adds the current mode's match controller to its
// object, initialises it and raises the match start; it gives the rest of the program static
// access to that controller. Every match scene holds one.
#include <memory>
#include <vector>

#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/realtime/RealtimePlayer.h"

class BaseMatchController;
class RespawnPanel;
namespace platform {
class Transform;
}

class BattleController : public platform::Component, public platform::RealtimeCallbacks {
 public:
  using PlayerListType = std::vector<std::shared_ptr<VirtualPlayer>>;

  platform::Transform* _interfaceContainer = nullptr;
  // The death screen of the scene, handed to the match controller; none without respawns.
  platform::Ref<RespawnPanel> _respawnPanel;

  // Seconds after the clock's start during which the room stays open to joiners.
  static int ConnectingSeconds();
  // The lead that ends a deathmatch or team battle early.
  static int KillsDifferenceForEndMatch();

  static bool IsBattleActive();
  static BaseMatchController* Controller() { return _controller.Get(); }
  // The current controller's list itself (sorted in place when asked); else a new empty list.
  static PlayerListType& GetPlayerList(bool sorting);
  static void CheckPlayerCount();
  static void EndWarmUp();
  static VirtualPlayer ConvertToVPlayer(const platform::RealtimePlayer* player);
  static VirtualPlayer ConvertToVPlayer(const platform::PlayerPtr& player) { return ConvertToVPlayer(player.get()); }
  // The record's team alone (a name plate asks each frame), without reading the rest.
  static int TeamOf(const platform::PlayerPtr& player);

  static void ResetForTests();
  // A mode's controller standing in a test scene without the scene entry.
  static void SetControllerForTests(BaseMatchController* controller);

 protected:
  void Start() override;
  void OnDestroy() override;
  // Departures, player and room property changes reach the match through Events.
  void OnPlayerLeftRoom(const platform::PlayerPtr& player) override;
  void OnPlayerPropertiesUpdate(const platform::PlayerPtr& player, const platform::RealtimeTable& changes) override;
  void OnRoomPropertiesUpdate(const platform::RealtimeTable& changes) override;

 private:
  static inline platform::Ref<BaseMatchController> _controller;
};
