#pragma once
// A health, ammunition or armor pickup at a point of a battle map. The own avatar touching
// its trigger uses it; it disappears on every client ("Picked") and comes back after a random
// time, maybe as another kind. Offline, outside training and deathmatch, an untouched pickup
// changes its kind every 80 to 119 s. Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "platform/physics/CollisionReceiver.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/task/Task.h"

class Pickups : public platform::NetworkBehaviour, public platform::CollisionReceiver {
 public:
  enum class ItemType : int32_t { health = 0, ammo = 1, armor = 2 };
  static constexpr const char* TemplatePath = "Pickups/Pickups";
  static constexpr float MaxWithoutArmor = 60.0f;

  Pickups() = default;
  Pickups(const Pickups& other);

  ItemType itemType = ItemType::health;
  float addWithoutArmor = 20.0f;
  float respawnTimeMin = 20.0f;
  float respawnTimeMax = 30.0f;
  float respawnAmmoMin = 30.0f;
  float respawnAmmoMax = 45.0f;
  platform::TaskHandle currentChagePickup;
  platform::Ref<platform::GameObject> currentPickup;

  static const char* KindName(ItemType kind);
  // The kind of a name; ignoring letter case when asked.
  static std::optional<ItemType> KindOf(std::string_view name, bool ignoreCase);

  void ActivatePickup(ItemType kind);
  // Whether it was used.
  bool UseItem();
  void Picked(float seconds, const std::string& nextKind);
  void PickedForever();

  void OnTriggerEnter(platform::Collider& other) override;

  // The template: the three kind children, a trigger collider and a network view.
  static void BuildTemplate(platform::GameObject& root);
  // Registers the template under TemplatePath unless it is there.
  static void RegisterTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task ChangeKindLater();
  platform::Task ReturnLater(float seconds, std::string nextKind);
  platform::Task DestroyNextFrame();
  void SetTrigger(bool on);
  void SendPicked(float seconds, const std::string& nextKind);
};
