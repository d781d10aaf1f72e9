#pragma once
// A zone grenade: it settles where it lands, arms, and hurts whatever stands in its trigger
// zones by its full damage every RapidDamage seconds of its grenade item, until its Death
// (shot, level change, end of the warm-up, or the end of its life). Its zone pieces settle on
// surfaces, pass through characters, and return to their starting poses before the pool
// takes the grenade back.
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/projectiles/Grenade.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class CheckCollidersObjects;
namespace platform {
class Rigidbody;
}

class ExplosionGrenade : public Grenade {
 public:
  // The period used when the grenade item gives none (or a period that is not positive).
  static constexpr float DefaultTimeForDamage = 1.0f;

  struct TransformStats {
    glm::vec3 pos{0.0f};
    glm::vec3 rot{0.0f};
  };

  std::vector<platform::Ref<CheckCollidersObjects>> _colliderCheckers;

  void Init(bool isMine) override;
  void SetWeapon(const std::string& nameWeapon, float damage, uint32_t layerMask) override;
  void Crush(const platform::RaycastHit& hit) override;
  void Death() override;
  void Explosion(const glm::vec3& pos, const glm::vec3& rot) override;
  void RefreshGrenade() override;
  void DoDamage() override;

  void CrushLego(const platform::RaycastHit& hit, platform::Rigidbody& body);

  float TimeForDamage() const { return _timeForDamage; }
  bool IsDamageRunning() const { return _isDamageRunning; }

 protected:
  void Awake() override;

 private:
  platform::Task DamagePasses();
  static platform::Rigidbody* BodyOf(CheckCollidersObjects& checker);

  static inline std::vector<const platform::Collider*> _collidersForRemove;
  std::map<const CheckCollidersObjects*, TransformStats> _triggerCollidersStats;
  float _timeForDamage = DefaultTimeForDamage;
  bool _isDamageRunning = false;
};
