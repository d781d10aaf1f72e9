/*
 * Gives a built block its hit points, counts them down on local hits and has the block removed
 * when they run out. Start derives the starting life from the game data; TakeDamage then lowers
 * it, with a sound and a short wobble, until Death asks SceneObjectInstantiater to remove the
 * block by SceneObjectId. That id therefore has to be set before the block can break. The
 * explosion belongs to OnDestroy, not Death, so it also plays when the removal comes from
 * elsewhere.
 */
#include "match/build/BuildInGameDamage.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "builder/GeneratedSounds.h"
#include "core/ConfigLoader.h"
#include "core/ObjectPool.h"
#include "core/PropManager.h"
#include "match/BattleController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/build/BuildInGameController.h"
#include "match/build/BuildInGameElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "rooms/ModeController.h"
#include "rooms/SceneObjectInstantiater.h"
#include "ui/InterfaceWidgets.h"

// With "1, 1.5, 2", tier 1 gives 1.5 and tier 7 is clamped to the last index and gives 2. One bad
// entry, such as a zero, a negative number or the gap in "1,,2", rejects the whole list and gives
// 1; a comma at the very end is accepted.
float BuildInGameDamage::HpBoost(const std::string& list, int tier) {
  std::vector<float> entries;
  std::string_view rest(list);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view entry = rest.substr(0, comma);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // Written as a negated comparison so that NaN is refused too.
    if (error != std::errc() || !(value > 0.0f)) {
      platform::Log::Warning("BuildInGameDamage: \"{}\" is no hit points factor list", list);
      return 1.0f;
    }
    entries.push_back(value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (entries.empty()) return 1.0f;
  // Lists by tier are indexed by the tier number; a short list lends its last entry.
  return entries[static_cast<size_t>(std::clamp(tier, 0, static_cast<int>(entries.size()) - 1))];
}

void BuildInGameDamage::Start() {
  DamageGetter::Start();
  life = static_cast<float>(PropManager::GetItemInt(GetGameObject().Name(), HP));
  // The hit points may be listed under the parent's name instead of the body's own.
  if (life == 0.0f) {
    if (platform::Transform* parent = GetTransform().Parent()) {
      life = static_cast<float>(PropManager::GetItemInt(parent->GetGameObject().Name(), HP));
    }
  }
  if (ModeController::IsCustomCraftedMapMode()) {
    const auto& config = ConfigLoader::ConfigData();
    const auto boost = config.find(HP_BOOST);
    if (boost != config.end()) life *= HpBoost(boost->second, PropManager::GetTier());
  }
  if (!hitSound) hitSound = GeneratedSounds::Tone(HIT_SOUND_CLIP, 520.0f, 0.15f, 0.4f);
  // Comes after the boost, so the fallback of 270 is never multiplied. A positive factor cannot
  // turn a real value into zero.
  if (life == 0.0f) life = HP_IN_BATTLE_ROYALE;
  _maxLife = life;
}

void BuildInGameDamage::TakeDamage(float damage, const VirtualPlayer&, const platform::RaycastHit& hitPoint,
                                   const std::string&) {
  // Hits on a broken block, and zero, negative or NaN damage, have no effect at all, not even
  // particles.
  if (dead_ || !(damage > 0.0f)) return;
  DoHitParticles(hitPoint);
  // Needs the life from before the hit, so it must stay above the subtraction.
  ValueBar::AnimateAndHideInCenterOfScreen(life, _maxLife, -damage);
  if (hitSound) {
    platform::AudioSource* source = GetComponent<platform::AudioSource>();
    if (!source) source = GetGameObject().AddComponent<platform::AudioSource>();
    source->PlayOneShot(hitSound);
  }
  // Each client counts only its own hits.
  life -= damage;
  if (life <= 0.0f) {
    Death();
  } else if (hitScaleTransform) {
    StartTask(ScaleHit());
  }
}

// Wobbles the block through five sizes in about 0.29 seconds, ending at 1. Each step starts from
// the scale it finds, so halfway through a first step from 1 to 1.2 the scale is 1.1.
platform::Task BuildInGameDamage::ScaleHit() {
  struct Step {
    float scale;
    float seconds;
  };
  for (const Step step : {Step{1.2f, 0.1f}, Step{0.9f, 0.07f}, Step{1.1f, 0.06f}, Step{0.95f, 0.04f}, Step{1.0f, 0.02f}}) {
    if (!hitScaleTransform) co_return;
    const float from = hitScaleTransform->LocalScale().x;
    for (float t = 0.0f; t < step.seconds;) {
      co_await platform::WaitForNextFrame();
      // The block can be destroyed during the wait, so the reference is tested again before use.
      if (!hitScaleTransform) co_return;
      t += platform::Time::DeltaTime();
      hitScaleTransform->SetLocalScale(glm::vec3(from + (step.scale - from) * std::min(1.0f, t / step.seconds)));
    }
  }
}

void BuildInGameDamage::Death() {
  if (dead_) return;
  // Set before the removal, so a second call neither counts the block twice nor asks for its
  // removal again.
  dead_ = true;
  ++BuildInGameController::brokenBlocks;
  platform::Log::Info("BuildInGameDamage: block {} broken", SceneObjectId);
  if (SceneObjectInstantiater* objects = SceneObjectInstantiater::Instance.Get()) objects->DestroyInScene(SceneObjectId);
}

void BuildInGameDamage::OnDestroy() {
  // Blocks cleared away while no battle runs and nobody observes go without an explosion.
  if (!BattleController::IsBattleActive() && !BattleRoyaleController::isObserve) return;
  // A preview breaks silently.
  const BuildInGameElement* element = GetTransform().Root().GetGameObject().GetComponent<BuildInGameElement>();
  if (element && !element->setuped) return;
  DoBigExplosion();
}
