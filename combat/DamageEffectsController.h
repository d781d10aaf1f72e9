#pragma once
// The damage-over-time effects on an avatar (poison, burn). They run where the victim's
// health lives: on the avatar's own client, started by its damage intake for every hit
// that passed it; each tick goes back through that intake. The running kinds go into the
// avatar's sync record so that the other clients show the same visuals. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/EffectType.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class PlayerManager_2;

namespace DamageEffects {

class Effect;

class DamageEffectsController : public platform::Component {
 public:
  struct EffectSetup {
    EffectType type = EffectType::None;
    platform::Ref<platform::GameObject> effectGo;  // the visual of that kind
  };

  std::vector<EffectSetup> effectSetups;

  // A hit that passed the intake, with the damage after the armor perks' factor.
  virtual void CheckEffects(float Damage, int PlayerId, const std::string& Weapon);
  // Starts the effect unless one of the same kind by the same attacker runs.
  void StartEffect(std::shared_ptr<Effect> effect);
  // Ends every effect at once, undoing what each changed, and hides every visual.
  void StopEffects();
  // One tick's damage.
  virtual void DoDamage(Effect& effect);
  // The kinds running, in start order.
  std::vector<uint8_t> GetEffectsForSync() const;
  // Shows exactly the visuals whose kind is listed (a copy's sync record).
  void SwitchEffectsVisuals(const std::vector<uint8_t>& types);

  const std::vector<std::shared_ptr<Effect>>& WorkingEffects() const { return _workingEffects; }

 protected:
  void Awake() override;
  void OnDestroy() override;

  platform::Ref<PlayerManager_2> _playerManager;
  std::vector<std::shared_ptr<Effect>> _workingEffects;

 private:
  platform::Task EffectRoutine(std::shared_ptr<Effect> effect);
  void SetVisual(EffectType type, bool active);
  void CatchString(const std::string& message);
  bool subscribed_ = false;
};

}  // namespace DamageEffects
