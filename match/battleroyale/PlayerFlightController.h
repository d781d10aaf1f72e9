#pragma once
// The own player's switches between free fall, the flier and the landing, and the flight
// objects each brings (the wind effect, the trail, the flier). Static; main thread only.
#include <array>
#include <string>

#include "core/EventHandler.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

namespace BattleRoyale {

class PlayerFlightController {
 public:
  PlayerFlightController() = delete;

  static inline EventHandler<> onLanding{EventStart::Empty};
  static constexpr float THIRD_VIEW_OFFSET = -15.0f;
  static constexpr float PARASHUTE_SPEED_BONUS = 8.0f;
  static constexpr float MAX_FALL_SPEED = 30.0f;
  static constexpr float MAX_FALL_SPEED_DEFAULT = 20.0f;
  // The far clipping and fog end per quality level on the ground (-1: the level's own).
  static constexpr std::array<float, 4> LandedFar{350.0f, 650.0f, -1.0f, -1.0f};
  static constexpr std::array<float, 4> LandedFog{350.0f, 650.0f, 800.0f, 800.0f};
  static constexpr float MAX_PARASHUTE_FALL_SPEED = 5.0f;
  static constexpr const char* WIND_EFFECT_NAME = "WindEffect";
  static constexpr const char* DROP_SOUND = "BattleRoyale/Misc/landing_on_feet_1";
  static constexpr const char* FALL_SOUND = "fall";
  static constexpr float FALL_VOLUME = 0.4f;
  static constexpr const char* ANIM_BOOL_FLY = "fly";
  static constexpr const char* ANIM_FLY_DIRECTION = "flyDirection";
  static constexpr const char* ANIM_FLY_VIEW = "viewUpDown";
  static constexpr const char* SpeedModifier = "DRONE_PARASHUTE";

  static void FlyFree();
  static void FlyOnParashute();
  static void Landing();
  static void DestroyAllFlyObjects();
  // One frame of the fall's turn animation: the camera's turn input, clamped to -0.5 .. 0.5
  // and moved to 0 .. 1, approached from current by the frame time (at most all the way).
  static float SmoothedTurn(float current);
  // The gun a landed player starts with: the start gun, or while the game data gives it no
  // loadout slot, the lowest-ranked plain gun that has one.
  static std::string StartGun();

  static platform::GameObject* Flier() { return _parashute.Get(); }
  static platform::GameObject* Trail() { return _trailPlayer.Get(); }
  static platform::GameObject* WindEffect() { return _windEffect.Get(); }

  static void ResetForTests();

 private:
  static inline platform::Ref<platform::GameObject> _parashute;
  static inline platform::Ref<platform::GameObject> _trailPlayer;
  static inline platform::Ref<platform::GameObject> _windEffect;
};

}  // namespace BattleRoyale
