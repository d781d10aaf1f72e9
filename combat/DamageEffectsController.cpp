/*
 * Runs each damage effect as its own task that ticks once a second. CheckEffects builds the
 * effects a weapon causes, StartEffect drops repeats, and EffectRoutine ticks the rest and sends
 * their damage to the avatar. _workingEffects is the shared record of what runs: the repeat check,
 * the sync data and the routine's own exit test all read it. StopEffects may be called in the
 * middle of a tick, so the routine looks itself up again after each one.
 */
#include "combat/DamageEffectsController.h"

#include <algorithm>
#include <utility>

#include "combat/damageeffects/Burner.h"
#include "combat/damageeffects/Effect.h"
#include "combat/damageeffects/Poison.h"
#include "core/Events.h"
#include "platform/task/Waits.h"
#include "rooms/PlayerManager_2.h"

namespace DamageEffects {

namespace {
// EffectRoutine adds 1.0 to its elapsed time per wait, so the two values must change together.
const platform::WaitForSeconds kTick{1.0f};
}  // namespace

void DamageEffectsController::Awake() {
  StopEffects();
  _playerManager = GetComponent<PlayerManager_2>();
  Events::broadcastString.Add({this, &DamageEffectsController::CatchString});
  subscribed_ = true;
}

void DamageEffectsController::OnDestroy() {
  if (subscribed_) Events::broadcastString.Remove({this, &DamageEffectsController::CatchString});
  subscribed_ = false;
}

void DamageEffectsController::CatchString(const std::string& message) {
  if (message == "Replay" || message == "Finish") StopEffects();
}

void DamageEffectsController::CheckEffects(float Damage, int PlayerId, const std::string& Weapon) {
  // The two tests are independent, so one hit can start both effects.
  if (Poison::IsWorking(Weapon)) StartEffect(std::make_shared<Poison>(PlayerId, Damage, Weapon));
  if (Burner::IsWorking(Weapon)) StartEffect(std::make_shared<Burner>(PlayerId, Damage, Weapon));
}

void DamageEffectsController::StartEffect(std::shared_ptr<Effect> effect) {
  if (!effect) return;
  // A repeat is dropped without extending the running effect. While poison from player 7 runs,
  // another from 7 is ignored, but one from player 9 starts beside it.
  const bool running = std::any_of(_workingEffects.begin(), _workingEffects.end(), [&](const auto& other) {
    return other->Type() == effect->Type() && other->playerId == effect->playerId;
  });
  if (running) return;
  StartTask(EffectRoutine(std::move(effect)));
}

// The routine holds its own shared pointer, so the effect stays alive even when StopEffects
// empties the list during a tick.
platform::Task DamageEffectsController::EffectRoutine(std::shared_ptr<Effect> effect) {
  if (std::find(_workingEffects.begin(), _workingEffects.end(), effect) == _workingEffects.end()) {
    _workingEffects.push_back(effect);
  }
  effect->Start();
  SetVisual(effect->Type(), true);
  float elapsed = 0.0f;
  // The time is checked before each wait, so a duration of 3 gives three ticks, 2.5 also gives
  // three, and 0 gives none.
  while (elapsed < effect->duration) {
    co_await kTick;
    elapsed += 1.0f;
    effect->DoAction();
    if (effect->DoDamage()) DoDamage(*effect);
    // A tick that ended the effects (the victim's death and rebirth) ends this one too.
    if (std::find(_workingEffects.begin(), _workingEffects.end(), effect) == _workingEffects.end()) co_return;
  }
  SetVisual(effect->Type(), false);
  effect->Stop();
  std::erase(_workingEffects, effect);
}

void DamageEffectsController::StopEffects() {
  StopAllTasks();
  // Undo what the running effects changed (the poison's slow-down), or a player whose
  // effects are cut short at the warm-up's end or a replay would stay slowed.
  std::vector<std::shared_ptr<Effect>> stopped;
  // The list is emptied before any Stop runs, so code reached from there already sees no working
  // effects.
  stopped.swap(_workingEffects);
  for (const auto& effect : stopped) effect->Stop();
  for (EffectSetup& setup : effectSetups) {
    if (platform::GameObject* visual = setup.effectGo.Get()) visual->SetActive(false);
  }
}

void DamageEffectsController::DoDamage(Effect& effect) {
  // The avatar may be added to the object after this component.
  if (!_playerManager.Get()) _playerManager = GetComponent<PlayerManager_2>();
  if (PlayerManager_2* avatar = _playerManager.Get()) avatar->GetDamage(effect.damage, effect.playerId, effect.weapon);
}

std::vector<uint8_t> DamageEffectsController::GetEffectsForSync() const {
  std::vector<uint8_t> types;
  types.reserve(_workingEffects.size());
  // Poison from two attackers puts its kind in twice; SwitchEffectsVisuals only asks whether a
  // kind is present.
  for (const auto& effect : _workingEffects) types.push_back(static_cast<uint8_t>(effect->Type()));
  return types;
}

// Changes visuals only and leaves _workingEffects alone, so no damage starts from it.
void DamageEffectsController::SwitchEffectsVisuals(const std::vector<uint8_t>& types) {
  for (EffectSetup& setup : effectSetups) {
    platform::GameObject* visual = setup.effectGo.Get();
    if (!visual) continue;
    const bool listed = std::find(types.begin(), types.end(), static_cast<uint8_t>(setup.type)) != types.end();
    if (listed != visual->ActiveSelf()) visual->SetActive(listed);
  }
}

void DamageEffectsController::SetVisual(EffectType type, bool active) {
  for (EffectSetup& setup : effectSetups) {
    if (setup.type != type) continue;
    if (platform::GameObject* visual = setup.effectGo.Get()) visual->SetActive(active);
    // Only the first setup of a kind is switched here.
    return;
  }
}

}  // namespace DamageEffects
