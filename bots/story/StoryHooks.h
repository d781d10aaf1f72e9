#pragma once
// What the story level asks of the folders above it, handed down by the scenes module: rooms
// (the own avatar's damage intake and controls), shop (the player's power), ui (the battle
// HUD and the mission HUD) and combat (its projectiles). Unset, a hook does nothing and a
// query reads as empty, so the level runs (and is tested) without them.
#include <functional>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace StoryMode {

// The mission HUD's states, as the HUD numbers them.
enum class MissionHud { Off = 0, SavePeople = 1, BossFight = 2 };

struct StoryHooks {
  // rooms: a hit on the own avatar by the attacker "Player" + killerId.
  static inline std::function<void(float damage, int killerId)> damagePlayer;
  static inline std::function<void(bool enabled)> setPlayerControls;
  // shop: the player's current power and the power of the first weapon at level 1.
  static inline std::function<int()> currentPower;
  static inline std::function<int()> startPower;
  // ui
  static inline std::function<bool()> battleHudReady;
  static inline std::function<void(bool shown)> showBattleHud;
  static inline std::function<void()> updateInventory;
  static inline std::function<void(MissionHud state)> switchMissionHud;
  static inline std::function<void()> activateCard;
  static inline std::function<void()> destroyMissionHud;
  // combat: the pooled projectiles that hunt the own avatar. A rolling hamster gets the
  // impulse at launch; a para-hamster's thrust and lift are scaled (the boss launches faster
  // ones than a falling drone drops).
  static inline std::function<void(const glm::vec3& at, const glm::quat& rotation, float damage,
                                    const glm::vec3& impulse)>
      launchRollingHamster;
  static inline std::function<void(const glm::vec3& at, const glm::quat& rotation, float damage,
                                    float thrustScale, float liftScale)>
      launchParaHamster;

  template <typename Hook, typename... Args>
  static void Call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }
};

}  // namespace StoryMode
