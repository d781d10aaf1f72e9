#pragma once
// The battle-royale ball: the local player throws it away, and after a tenth of a second it
// is a pickup again (the gun pickup on the same object gives the ball back). Touched by the
// own avatar it ends on every client. Its end is being taken, or the end of the match: it
// keeps no life timer, since a ball that vanished on its own would be lost to everyone.
#include <memory>
#include <string>

#include "combat/projectiles/Whizzbang.h"
#include "platform/physics/CollisionReceiver.h"

namespace BattleRoyale {
class PickupHolder;
}
namespace platform {
class AudioClip;
}

class Basketball : public Whizzbang, public platform::CollisionReceiver {
 public:
  // The built-in ball model: a bouncing body, a bounce sound source and a pickup zone.
  static constexpr const char* RESOURCE_PATH = "Whizzbangs/Basketball";
  static constexpr float BODY_RADIUS = 0.12f;
  static constexpr float PICKUP_RADIUS = 0.6f;
  static constexpr const char* ITEM_KEY = "BR_Weapon_2";
  // The loadout slot index the ball is held in (the melee slot).
  static constexpr int WEAPON_SLOT = 1;
  static constexpr float PICKUP_DELAY_SECONDS = 0.1f;

  std::string pickupName;
  std::shared_ptr<const platform::AudioClip> hit;
  bool startPickuping = false;

  static void RegisterModel();

  // Found on the ball's object, or added there, on first use.
  BattleRoyale::PickupHolder* pickupHolder();

  void InitOrigin() override;
  void Init(bool isMine) override;
  void Death() override;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

 protected:
  void Awake() override;

 private:
  platform::Task WaitForPickuping();
  platform::Task EndAfterPickup();

  platform::Ref<BattleRoyale::PickupHolder> _pickupHolder;
  platform::TaskHandle _ending;
};
