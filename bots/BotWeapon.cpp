/*
 * Runs a bot's fire cycle. While the firing flag is on, Update starts either a shot task or a
 * reload task, and the _isShoot and reload flags keep it from starting another before that one
 * ends. A shot spends a round, plays its effects, casts the ray in SingleShoot and then waits out
 * the fire rate; HandleHit turns a hit into damage and kill events. Eyes supplies the target and
 * MyBot the range and identity, so without either no ray is cast.
 */
#include "bots/BotWeapon.h"

#include <glm/geometric.hpp>

#include "bots/BotController.h"
#include "bots/BotEyes.h"
#include "combat/weapons/WeaponController.h"
#include "core/Events.h"
#include "core/QuelYielders.h"
#include "match/BattleController.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"

namespace {
// The engine's suffix of a copied model's name.
constexpr std::string_view kCloneSuffix = "(Clone)";
}  // namespace

// With a Damage of 20 and a coefficient of 1.5 this gives 30; HandleHit doubles that to 60 against
// a bot. Without a controller the result is 0.
float BotWeapon::ModifiedDamage() const {
  const WeaponController* controller = Controller();
  return (controller ? controller->Damage : 0.0f) * DamageCoeff;
}

void BotWeapon::LoadWeaponController() {
  if (WeaponController* controller = Controller()) controller->LoadData(1);
}

void BotWeapon::Init(platform::Animator* characterAnimator, WeaponController* controller, PlayerManager_2* player) {
  Weapon::Init(characterAnimator, controller, player);
  // A copied model carries the engine's suffix; the name is then the weapon's item key.
  const std::string& name = GetGameObject().Name();
  // "Rifle(Clone)" becomes "Rifle". HandleHit sends this name with the kill event, so the suffix
  // must be gone by then.
  if (name.size() >= kCloneSuffix.size() && name.ends_with(kCloneSuffix))
    GetGameObject().SetName(name.substr(0, name.size() - kCloneSuffix.size()));
  _ammoInClip = controller ? controller->ClipSize : 0;
  _shootClip = controller ? controller->ShootSound : nullptr;
  // The sound comes from the bot, not the weapon, so MyBot has to be set before Init runs.
  _audioSource = MyBot ? MyBot->GetComponent<platform::AudioSource>() : nullptr;
}

bool BotWeapon::IsGunner() const { return !MyBot || MyBot->botType == BotController::BotType::GUNNER; }

void BotWeapon::Update() {
  if (IsShooting() && !_isShoot && !IsReload()) {
    // EndlessClip is negative and needs its own test; otherwise an endless weapon would go to
    // reloading.
    if (_ammoInClip > 0 || _ammoInClip == EndlessClip) {
      StartTask(ShotSequence());
    } else {
      StartTask(Reloading());
    }
  }
  // Runs after the shot check, so the flag drops for the next Update and stays down until
  // something raises it again.
  if (!Eyes || !Eyes->currentTarget) SetShooting(false);
}

platform::Task BotWeapon::ShotSequence() {
  _isShoot = true;
  // Only a positive count goes down, which keeps EndlessClip at -1. A clip of 1 drops to 0, and
  // the next free Update reloads.
  if (IsGunner() && _ammoInClip > 0) _ammoInClip -= 1;
  ShootAnimation();
  if (platform::AudioSource* source = _audioSource.Get(); source && source->IsActiveAndEnabled() && _shootClip)
    source->PlayOneShot(_shootClip, 1.0f);
  SingleShoot();
  const WeaponController* controller = Controller();
  // FireRate is a pause in seconds between shots, not shots per second: 0.2 allows about five a
  // second.
  co_await QuelYielders::WaitForSeconds(controller ? controller->FireRate : 0.0f);
  _isShoot = false;
}

platform::Task BotWeapon::Reloading() {
  SetReload(true);
  WeaponController* controller = Controller();
  platform::AudioSource* ownSource = controller ? controller->AudioSource.Get() : nullptr;
  if (ownSource && ownSource->IsActiveAndEnabled()) ownSource->Stop();
  // The state name is built from the animator's "weapon" number: 3 plays "Reload_3".
  if (platform::Animator* animator = CharAnim())
    animator->CrossFadeInFixedTime("Reload_" + std::to_string(animator->GetInteger("weapon")), 0.1f);
  if (platform::Animation* gun = GunAnim.Get(); gun && controller) {
    // The speed is set before Play so that it holds from the clip's first frame; "idle" waits in
    // the queue until the reload clip is over.
    if (platform::AnimationState* reload = (*gun)["reload"]) reload->speed = controller->ReloadSpeed;
    gun->Play("reload");
    gun->PlayQueued("idle");
  }
  // ownSource is non-null only when controller is, so the controller needs no test of its own
  // here.
  if (ownSource && ownSource->IsActiveAndEnabled() && controller->ReloadSound) ownSource->PlayOneShot(controller->ReloadSound, 1.0f);
  ActivateFlare(false);
  // The same pause for every weapon, whatever its own reload speed.
  co_await QuelYielders::WaitForSeconds(ReloadSeconds);
  _ammoInClip = controller ? controller->ClipSize : 0;
  SetReload(false);
}

void BotWeapon::SingleShoot() {
  const platform::Transform* chosen = Eyes ? Eyes->currentTarget.Get() : nullptr;
  BotController* bot = MyBot.Get();
  if (!chosen || !bot) return;
  // Counts misses as well, but not calls that ended above for lack of a target or bot.
  ++shots;
  const glm::vec3 from = Eyes->GetTransform().Position();
  const glm::vec3 toTarget = BotEyes::AimPoint(*chosen) - from;
  // Normalizing a zero vector would give an invalid direction.
  if (glm::length(toTarget) < 1e-6f) return;
  const glm::vec3 direction = glm::normalize(toTarget);
  platform::RaycastHit hit;
  // The ray stops at the first collider within the bot's range, which may be something other than
  // the chosen target.
  const bool reached = platform::Physics::Raycast(from, direction, &hit, bot->shootDistance, LayersToHit);
  // The draw matters only for a ray that reached something. With an accuracy of 0.7, about 70
  // percent of those count; the rest are treated like shots that fell short.
  if (reached && platform::Random::Global().Value() <= BotAccuracy) {
    if (IsGunner()) SpawnTrail(hit.point, Eyes->GetTransform().Rotation());
    platform::GameObject* struck = hit.GetGameObject();
    // A bot's hit box is a child object, so its controller is looked up at the root; the avatar
    // component is expected on the struck object itself.
    BotController* struckBot = struck ? struck->GetTransform().Root().GetGameObject().GetComponent<BotController>() : nullptr;
    PlayerManager_2* avatar = struck ? struck->GetComponent<PlayerManager_2>() : nullptr;
    if (struckBot || avatar) {
      ++hits;
      ShowBlood(hit);
      HandleHit(struckBot, avatar);
    } else {
      HitGround(hit);
    }
    return;
  }
  if (IsGunner()) {
    const glm::vec3 look = chosen->Position() - bot->GetTransform().Position();
    // A miss has no hit point, so the trail gets a zero point and the direction from body to
    // target. When the two coincide there is no direction to look along, and the identity rotation
    // is used.
    SpawnTrail(glm::vec3(0.0f), glm::length(look) > 1e-6f ? platform::Quaternions::LookRotation(look) : glm::quat(1, 0, 0, 0));
  }
}

void BotWeapon::HandleHit(BotController* bot, PlayerManager_2* avatar) {
  BotController* self = MyBot.Get();
  if (!self) return;
  if (avatar) {
    avatar->GetDamage(ModifiedDamage(), self->nameId, "");
    // In the arena this method neither reports the avatar's death nor sends the bot back to its
    // nodes.
    if (avatar->dead && ModeController::Mode() != GameMode::Arena) {
      // Offline the own record is the list's only player.
      VirtualPlayer* victim = nullptr;
      for (const auto& record : BattleController::GetPlayerList(false)) {
        if (record && record->PlayerType == VirtualPlayer::Type::Player) victim = record.get();
      }
      Events::PlayerKill(&self->VirtualPlayer_, victim, GetGameObject().Name());
      self->SwitchState(BotState::GO_TO_NODE);
    }
    return;
  }
  // A bot never hurts itself.
  if (!bot || bot == self) return;
  bot->GetDamage(ModifiedDamage() * 2.0f, "");
  // hp is read after the damage is applied, so the event belongs to the hit that brought it to
  // zero.
  if (bot->hp <= 0.0f) Events::PlayerKill(&self->VirtualPlayer_, &bot->VirtualPlayer_, "");
}
