#pragma once
// A battle-royale pickup on the map: a gun, an armor piece, a consumable, an ammunition box
// or a bundle of resources. Touching it with the own avatar takes it when it is worth
// taking; a refused pickup stays for the next touch. Removal goes to all clients through
// the networked scene objects, by id. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/physics/CollisionReceiver.h"

namespace platform {
class AudioClip;
class Collider;
}  // namespace platform

namespace BattleRoyale {

class PickupHolder : public platform::Component, public platform::CollisionReceiver {
 public:
  // The loot kinds, as the loot places number them.
  enum class GroupBonus : int32_t { ARMOR = 0, GUNS = 1, CONSUMBLES = 2, RESOURCES = 3 };

  static constexpr const char* ARMOR_FULL_MESSAGE = "1048";
  static constexpr const char* WEAKER_GUN_MESSAGE = "0945";
  static constexpr float MESSAGE_SECONDS = 3.0f;

  std::shared_ptr<const platform::AudioClip> armorSound;
  std::shared_ptr<const platform::AudioClip> ammoSound;
  bool needDestroy = true;
  bool isActive = true;
  std::string ItemKey;
  GroupBonus type = GroupBonus::ARMOR;
  std::vector<int32_t> resource;
  int32_t SceneObjectId = 0;

  // The item key a pickup object's name stands for (see the .cpp).
  static std::string KeyFromName(std::string_view objectName, GroupBonus kind);

  void UseItem();
  void EndPickup();
  void PickupAmmo();
  void SetResource(std::vector<int32_t> amounts) { resource = std::move(amounts); }
  void OnTriggerEnter(platform::Collider& other) override;

 protected:
  void Start() override;

 private:
  void TakeArmor();
  void TakeGun();
  void TakeConsumable();
  void TakeResources();
  void PlaySound(const std::shared_ptr<const platform::AudioClip>& clip, std::string_view which);
  void RemoveEverywhere();
};

}  // namespace BattleRoyale
