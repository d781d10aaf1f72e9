#pragma once
// The hit points of a block built during a match. Only the hitting client counts its own hits;
// when they reach the block's hit points, it is removed on every client by its scene-object id.
#include <memory>
#include <string>

#include "combat/damage/DamageGetter.h"
#include "platform/task/Task.h"
#include "platform/object/Ref.h"

namespace platform {
class AudioClip;
class Transform;
}

class BuildInGameDamage : public DamageGetter {
 public:
  static constexpr const char* HP = "HP";
  static constexpr const char* HP_BOOST = "BuildElementHpBoost";
  static constexpr const char* HIT_SOUND_CLIP = "resources_hit";
  static constexpr float HP_IN_BATTLE_ROYALE = 270.0f;

  float life = 0.0f;
  float _maxLife = 0.0f;
  platform::Ref<platform::Transform> hitScaleTransform;
  std::shared_ptr<const platform::AudioClip> hitSound;  // the clip "resources_hit" unless set
  int SceneObjectId = 0;

  // The hit points factor of a crafted-map room for a tier: the tier's entry of the list, the
  // last one for a list shorter than the tiers; 1 for an empty or unreadable list.
  static float HpBoost(const std::string& list, int tier);

  void TakeDamage(float damage, const VirtualPlayer& killer, const platform::RaycastHit& hitPoint,
                  const std::string& weaponName) override;
  virtual void Death();
  bool IsEnemy() const override { return false; }
  bool Dead() const { return dead_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task ScaleHit();
  bool dead_ = false;
};
