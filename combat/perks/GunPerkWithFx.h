#pragma once
// A gun perk that shows its state as a glow on the weapon in hand: arming puts the perk's
// glow material ("PerkMaterials/" + the kind's name) on the weapon's renderers, flares and
// particles excepted, at glow 0; disarming puts the weapon's own material back. SetFx holds a
// level (0 none, 1 full), FireFxOnce flashes 1 and fades to 0 over 2 s of real time.
#include <memory>
#include <string>

#include "combat/perks/GunPerk.h"
#include "platform/task/TaskHandle.h"

namespace platform {
struct Material;
class Task;
}  // namespace platform
class Weapon;

class GunPerkWithFx : public GunPerk {
 public:
  static constexpr const char* PATH_FX_MATERIAL = "PerkMaterials/";
  static constexpr const char* FLARE = "Flare";
  static constexpr const char* EMITTER = "Emitter";
  static constexpr const char* PARTICLE = "Particle System";
  static constexpr const char* FX_VALUE = "_VfxValue";
  static constexpr float TIME_ONCE = 2.0f;

  void OnArmed() override;
  void OnDisarmed() override;

  // The own avatar's current weapon, or null.
  static Weapon* MyGun();
  void SetFx(float Power);
  void FireFxOnce();
  // The glow level now; 0 without a glow material.
  float FxValue() const;

 protected:
  std::shared_ptr<platform::Material> _defaultMaterial;
  std::shared_ptr<platform::Material> _fxMaterial;

 private:
  static platform::Task FireOnceRoutine(std::weak_ptr<Perk> self);

  platform::TaskHandle _fireOnceRoutine;
};
