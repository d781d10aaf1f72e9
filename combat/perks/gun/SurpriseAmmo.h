#pragma once
// The first hit on an enemy brings a second one of V % of its damage T seconds later (on the
// persistent host's deadline timer); further hits on that enemy meanwhile bring none. The
// enemy is held weakly: one gone by then takes nothing.
#include <string>
#include <vector>

#include "combat/perks/GunPerkWithFx.h"
#include "platform/object/Ref.h"

class SurpriseAmmo : public GunPerkWithFx {
 public:
  Type type() const override { return Type::SurpriseAmmo; }
  void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) override;

  size_t PendingCount() const { return _getters.size(); }

 private:
  void Land(const platform::Ref<DamageGetter>& getter, float extra, const platform::RaycastHit& hit,
            const std::string& weaponName);

  std::vector<platform::Ref<DamageGetter>> _getters;
};
