#pragma once
// The game-wide state of the running match and of the own player: the own avatar and the
// one the cameras follow, health and armor, team, fire and walk flags, the objects to clean
// up when the player is sent back to the garage, and the developer debug flag. Plain static
// values, read and written everywhere on the main thread; ResetForTests restores defaults.
#include <vector>

#include <glm/vec3.hpp>

#include "core/EventHandler.h"
#include "platform/object/GameObject.h"
#include "server/storage.h"

class PlayerManager_2;

class GlobalVariables {
 public:
  // A float that raises its notification after a write that changes it.
  class NotifyingFloat {
   public:
    explicit NotifyingFloat(EventHandler<>& changed) : changed_(changed) {}
    NotifyingFloat& operator=(float value);
    operator float() const { return value_; }
    void ResetForTests() { value_ = 0.0f; }  // silently: a reset is not a change

   private:
    EventHandler<>& changed_;
    float value_ = 0.0f;
  };

  GlobalVariables() = delete;

  static NotifyingFloat playerHealth;  // raises Events::onHealthChanged
  static NotifyingFloat playerArmor;   // raises Events::onArmorChanged
  static inline float maxPlayerHealth = 50.0f;
  static inline float maxPlayerArmor = 0.0f;

  // Destroyed when the pause watchdog sends the player back to the garage.
  static inline std::vector<platform::Ref<platform::GameObject>> listDestroy;

  static inline int myTeam = 1;
  static inline bool isFire = false;
  static inline bool isFireAuto = false;
  static inline bool isWalking = false;
  static inline bool isDead = false;

  static inline platform::Ref<platform::GameObject> myPlayer;
  // The avatar the minimap and the storm distance follow: the own one or the killer's.
  static inline platform::Ref<platform::GameObject> currentPlayer;

  // The own avatar's controller; while unset, the first read with myPlayer set takes it from
  // myPlayer and keeps it.
  static PlayerManager_2* myPlayerManager();
  static void SetMyPlayerManager(PlayerManager_2* manager);

  static inline bool debug = false;
  static inline glm::vec3 GravityDefault{0.0f, -20.0f, 0.0f};

  // The active scene is the garage.
  static bool InGaragePlayer();
  // This game among its makers' games.
  static constexpr storage::Game GAME = storage::Game::ZARNOK;

  static void ResetForTests();

 private:
  static inline platform::Ref<PlayerManager_2> _myPlayerManager;
};
