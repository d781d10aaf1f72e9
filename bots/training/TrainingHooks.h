#pragma once
// What the training script asks of the folders above it, handed down by their modules:
// rooms (the own avatar, its camera, input and speed, the room's pickups, the first offline
// match), ui (the HUD's parts, the name entry) and combat (the weapons). Unset, a hook does
// nothing and a query reads as empty, so the script runs (and is tested) without them.
#include <functional>
#include <utility>

#include <glm/vec3.hpp>

namespace platform {
class Animator;
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace platform

namespace Training {

// The HUD parts the script shows and hides.
enum class HudPart { WeaponButtons, Crosshair, Jump, Grenade, Emotion, ChangeCamera, MainPanel, PlayerPanel, Inventory };

// The parts of the own avatar the scripted player drives.
struct AvatarParts {
  platform::Camera* camera = nullptr;
  platform::Animator* animator = nullptr;
  platform::Transform* rightHand = nullptr;
  std::function<void(float seconds)> shake;
};

struct TrainingHooks {
  // rooms
  static inline std::function<void(bool on)> setLookRotation;
  static inline std::function<void(bool on)> setJoystickVisual;
  static inline std::function<void(bool on)> setMovementInput;
  static inline std::function<void(const glm::vec3& eulerDegrees)> setLookAngles;
  static inline std::function<void()> scaleJoystick;
  // Whether the player is giving movement input right now.
  static inline std::function<bool()> movementInput;
  static inline std::function<void(float multiplier)> setWalkSpeed;
  static inline std::function<void()> removeWalkSpeed;
  static inline std::function<void(platform::GameObject& pickup)> makeAmmoPickup;
  static inline std::function<AvatarParts(platform::GameObject& avatar)> avatarParts;
  static inline std::function<bool(const platform::Collider& collider)> isAvatar;
  static inline std::function<void()> startFirstMatch;
  // ui
  static inline std::function<void(HudPart part, bool shown)> showHud;
  // Opens the name entry when a name is needed; runs onClosed once when it closes. False
  // when it did not open.
  static inline std::function<bool(std::function<void()> onClosed)> openEnterName;
  // combat
  static inline std::function<void(platform::Transform* container)> disarmWeapon;
  static inline std::function<void()> stopConsumables;

  template <typename Hook, typename... Args>
  static void Call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }
};

}  // namespace Training
