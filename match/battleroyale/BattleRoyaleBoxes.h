#pragma once
// A battle-royale resource container (crate, meteorite, ...): only the slot-2 tool breaks it,
// and breaking it gives the own player the container's yield. The container's model (`child`)
// names its item record, which holds its hit points and yield. Removal goes to all clients
// through the networked scene objects, by id. Main thread only.
#include <cstdint>
#include <string>

#include "combat/damage/DamageGetter.h"
#include "platform/object/Ref.h"

namespace platform {
class Transform;
}

class BattleRoyaleBoxes : public DamageGetter {
 public:
  static constexpr const char* METEORITE = "Meteorite_R";
  static constexpr float DEFAULT_HP = 270.0f;
  static constexpr const char* HIT_SOUND = "resources_hit";

  platform::Ref<platform::Transform> child;
  int32_t SceneObjectId = 0;
  float hp = DEFAULT_HP;
  float maxHp = DEFAULT_HP;

  // The container's item key: the model's name, else the own object's.
  std::string ContainerKey() const;

  void TakeDamage(float damage, const VirtualPlayer& killer, const platform::RaycastHit& hitPoint,
                  const std::string& weaponName) override;
  void Death();
  // True exactly while the slot-2 tool is in hand.
  bool IsEnemy() const override;
  bool Broken() const { return broken_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool broken_ = false;
};
