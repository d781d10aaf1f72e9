// The avatar's remote calls (its table: name, who may send it, handler), its
// damage intake, death, death camera, spawn protection and respawn.
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "combat/ArmorController.h"
#include "combat/ArmorOnPlayer.h"
#include "combat/ArmorPerk.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "core/RemoteCalls.h"
#include "match/BattleController.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/blueprints/GunSetManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/storage/Storage.h"
#include "rooms/CameraController.h"
#include "rooms/FollowKiller.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "rooms/PlayerAnimator.h"
#include "rooms/PlayerEmotionController.h"
#include "rooms/PlayerInit.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerManager_2Calls.h"
#include "rooms/PlayerRoomSetup.h"
#include "combat/DamageEffectsController.h"
#include "combat/DeadController.h"
#include "combat/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "server/userdata/UserStatistic.h"
#include "social/AppChatSendingController.h"
#include "tasks/AchievementController.h"
#include "ui/ChangeCameraNames.h"
#include "ui/HPBar.h"
#include "ui/Inventory.h"
#include "ui/InterfaceController.h"

namespace {

using platform::MessageInfo;
using platform::RealtimeArgs;

// True only when all three axes are real numbers. One NaN or infinity in a received vector would
// spread into every position or force computed from it, so the handlers test vectors here before
// using them.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One row per call: the name, who may send it, and a handler that unpacks the arguments by index.
// A handler returns false when an argument is missing, of the wrong type or out of bounds, and
// then leaves the avatar untouched. The array size is written out: a row too many does not
// compile, while a row too few leaves an empty entry at the end, so change the number together
// with the rows.
const std::array<RemoteCall<PlayerManager_2>, 15> kCalls{{
    {"GetDamage", CallSender::Anyone,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       float damage = 0.0f;
       int32_t attacker = 0;
       std::string weapon;
       // NaN fails every comparison, so subtracting it from health would leave a health that is
       // never above zero and reads as a death. It is refused before it reaches the arithmetic.
       if (!Arg(args, 0, damage) || !Arg(args, 1, attacker) || !Arg(args, 2, weapon) || !std::isfinite(damage)) {
         return false;
       }
       a.GetDamage(damage, attacker, weapon);
       return true;
     }},
    {"Death", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string killer;
       int32_t victim = 0;
       std::string weapon;
       glm::vec3 push(0.0f);
       if (!Arg(args, 0, killer) || !Arg(args, 1, victim) || !Arg(args, 2, weapon) || !Arg(args, 3, push) ||
           !Finite(push)) {
         return false;
       }
       // The victim is the avatar's owner, who sends its own death; a "Death" naming anyone
       // else credits nothing.
       auto client = a.View()->Client();
       platform::PlayerPtr dead = client ? client->FindPlayer(victim) : nullptr;
       // The sender's own number must match the view's owner: on an avatar owned by actor 3, only
       // a "Death" naming victim 3 passes, and only while actor 3 can still be found in the
       // client's player list.
       if (!dead || victim != a.View()->OwnerActorNumber()) return false;
       a.Death(killer, dead, weapon, push);
       return true;
     }},
    {"Rebirth", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       bool firstTime = false;
       if (!Arg(args, 0, firstTime)) return false;
       a.Rebirth(firstTime);
       return true;
     }},
    {"CorrectPosition", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       glm::vec3 position(0.0f), euler(0.0f);
       if (!Arg(args, 0, position) || !Arg(args, 1, euler) || !Finite(position) || !Finite(euler)) return false;
       a.CorrectPosition(position, euler);
       return true;
     }},
    {"Jump", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs&, const MessageInfo&) {
       // The copy only plays the animation. It does not call PlayerManager_2::Jump, which would
       // press this copy's motor and send "Jump" out again.
       if (platform::Animator* animator = a.anim(); animator && animator->IsActiveAndEnabled()) {
         animator->SetTrigger("Jump");
       }
       return true;
     }},
    {"Disarm", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs&, const MessageInfo&) {
       a.Disarm();
       return true;
     }},
    {"CreateWeaponRPC", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string name;
       int32_t level = 0;
       // The level is read as int32_t, the type CreateWeaponRPC and OnPlayerEnteredRoom put into
       // the arguments. Sender and handler have to agree on order and type for each call.
       if (!Arg(args, 0, name) || !Arg(args, 1, level)) return false;
       a.CreateWeaponRPC(name, level);
       return true;
     }},
    {"Reloading", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs&, const MessageInfo&) {
       a.Reloading();
       return true;
     }},
    {"WearClones", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string head, body, arms, legs;
       if (!Arg(args, 0, head) || !Arg(args, 1, body) || !Arg(args, 2, arms) || !Arg(args, 3, legs)) return false;
       a.WearClones(head, body, arms, legs);
       return true;
     }},
    {"EndWarmUp", CallSender::Master,
     [](PlayerManager_2& a, const RealtimeArgs&, const MessageInfo& info) {
       a.EndWarmUp(info);
       return true;
     }},
    {"SetBool", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string name;
       bool value = false;
       if (!Arg(args, 0, name) || !Arg(args, 1, value)) return false;
       // An avatar without a PlayerAnimator still accepts the call: the arguments were well
       // formed, there is just nothing to set. The animation, emote and skin handlers below do the
       // same.
       if (PlayerAnimator* animator = a.GetComponent<PlayerAnimator>()) animator->SetBool(name, value);
       return true;
     }},
    {"SetFloat", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string name;
       float value = 0.0f;
       if (!Arg(args, 0, name) || !Arg(args, 1, value) || !std::isfinite(value)) return false;
       if (PlayerAnimator* animator = a.GetComponent<PlayerAnimator>()) animator->SetFloat(name, value);
       return true;
     }},
    {"CrossFade", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string state;
       float seconds = 0.0f;
       if (!Arg(args, 0, state) || !Arg(args, 1, seconds) || !std::isfinite(seconds)) return false;
       if (PlayerAnimator* animator = a.GetComponent<PlayerAnimator>()) animator->CrossFade(state, seconds);
       return true;
     }},
    {"StartAnimation", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs& args, const MessageInfo&) {
       std::string emote;
       if (!Arg(args, 0, emote)) return false;
       if (PlayerEmotionController* emotions = a.GetComponent<PlayerEmotionController>()) emotions->StartAnimation(emote);
       return true;
     }},
    {"ChangeSkinRemote", CallSender::Owner,
     [](PlayerManager_2& a, const RealtimeArgs&, const MessageInfo&) {
       if (PlayerInit* init = a.GetComponent<PlayerInit>()) init->ChangeSkinRemote();
       return true;
     }},
    // "StartFreeze" and "StopFreeze" are the avatar's SpecialWeaponEffectOnPlayer's.
}};

void RefreshHealthBar() {
  HPBar::OnUpdateHPBar.Invoke();
}

// Decides whether anything travels for this avatar. A view id of 0 means it has no network
// identity, and a client in offline mode can be in a room yet has nobody to send to, so both count
// as not online.
bool Online(const PlayerManager_2& avatar) {
  const platform::NetworkView* view = avatar.View();
  if (!view || view->ViewId() == 0) return false;
  auto client = view->Client();
  return client && client->InRoom() && !client->OfflineMode();
}

}  // namespace

// kCalls is private to this source file, so this function is the way for other code to read the
// sender rules. They come from the same table that RegisterCalls binds, which keeps rules and
// handlers in step.
std::vector<RemoteCallRule> PlayerManager_2CallRules() { return RemoteCalls::Rules(kCalls); }

std::vector<RemoteCallRule> PlayerManager_2::CallRules() { return PlayerManager_2CallRules(); }

void PlayerManager_2::RegisterCalls() {
  // Handlers receive this avatar by reference, so each view calls into the avatar it was bound
  // for. Without a view nothing is bound, and the avatar works locally only.
  if (platform::NetworkView* view = View()) RemoteCalls::Bind(*view, *this, "PlayerManager_2", kCalls);
}

bool PlayerManager_2::Networked() const { return Online(*this); }

void PlayerManager_2::Send(const char* method, platform::CallTarget target, RealtimeArgs args) {
  // Callers need no check of their own: offline, the call is dropped here and the local effect
  // they already produced stands alone.
  if (!Online(*this)) return;
  View()->Call(method, target, std::move(args));
}

void PlayerManager_2::SendTo(const char* method, const platform::PlayerPtr& player, RealtimeArgs args) {
  // Reaches a single player, for state that the rest of the room already has. A null player is
  // ignored.
  if (!Online(*this) || !player) return;
  View()->CallTo(method, player, std::move(args));
}

// --- damage ---

void PlayerManager_2::GetDamage(float damage, int attacker, const std::string& weapon) {
  // Every client may receive the hit, but only the victim's own avatar goes on; copies learn of a
  // death through "Death". A dead or spawn-protected avatar ignores healing as well as damage.
  if (dead || _isNoDamage || !isMine_) return;
  // Health already at zero stops here, so a second hit cannot start a second death. The finite
  // test is repeated because code that calls this method directly does not go through the table's
  // handler.
  if (GlobalVariables::playerHealth <= 0.0f || finished || !std::isfinite(damage)) return;
  // In battle royale, until the player's state is INBATTLE, only hits named "Water" count;
  // everything else, healing included, is dropped.
  if (ModeController::IsBattleRoyale() &&
      BattleRoyaleController::startPlayerState != BattleRoyaleController::StartPlayerState::INBATTLE &&
      weapon != "Water") {
    return;
  }
  const std::string deathAnimation = PropManager::GetItemString(weapon, "AnimationDeath");
  // Scaled before anything else sees it, so effects, health, log and HUD agree on one number. A
  // hit of 40 with a coefficient of 0.5 goes on as 20.
  damage *= ArmorPerk::GetFullDamageCoef(weapon);
  if (damageEffects) damageEffects->CheckEffects(damage, attacker, weapon);
  ApplyDamage(damage);
  platform::Log::Info("avatar: {} {:.0f} from actor {} ({}), health {:.0f}, armor {:.0f}", damage < 0.0f ? "healed" : "hit",
                      std::abs(damage), attacker, weapon, float(GlobalVariables::playerHealth),
                      float(GlobalVariables::playerArmor));
  InterfaceController& hud = InterfaceController::Instance();
  // The sign carries the meaning: above zero is a hit, with blood mark, camera shake and sound.
  // Zero or less takes the healing branch.
  if (damage > 0.0f) {
    // The mark points toward the attacker, when his avatar is here.
    hud.Angles.ShowBlood(platform::GameObject::Find("/Player" + std::to_string(attacker)));
    hud.HitCamera();
    if (soundEffectsOnPlayer) soundEffectsOnPlayer->Damage(weapon);
  } else {
    hud.Angles.ShowHealth();
  }
  if (GlobalVariables::playerHealth > 0.0f) return;
  // Stored only once the hit has proved fatal, and before OwnDeath, which reads it to choose
  // between an animation and the ragdoll.
  lastDeathAnimation = deathAnimation;
  OwnDeath(weapon, attacker);
}

// Only does the arithmetic and announces the result. It may leave health below zero and starts no
// death; GetDamage checks for that afterwards, so a direct caller must check for itself.
void PlayerManager_2::ApplyDamage(float d) {
  float health = GlobalVariables::playerHealth;
  float armor = GlobalVariables::playerArmor;
  if (d < 0.0f) {
    // Healing arrives as negative damage and leaves armor alone. With health 90, a maximum of 100
    // and d = -25, the sum of 115 is cut to 100.
    health = std::clamp(health - d, 0.0f, GlobalVariables::maxPlayerHealth);
  } else if (armor > 0.0f) {
    if (d <= armor) {
      armor -= d;
    } else {
      // Armor soaks up what it can and health pays the rest. With armor 30, health 100 and d = 50,
      // health loses 20 and becomes 80, and armor ends at 0.
      health -= d - armor;
      armor = 0.0f;
    }
  } else {
    health -= d;
  }
  // Both values are written back before the event, the health bar and the room are told, so that
  // whoever reads the globals in response sees the new state.
  GlobalVariables::playerArmor = armor;
  GlobalVariables::playerHealth = health;
  Events::onMyPlayerDamaged.Invoke(d);
  RefreshHealthBar();
  if (const platform::NetworkView* view = View(); view && Online(*this)) PlayerRoomSetup::PublishHealth(view->Owner());
}

// --- death ---

void PlayerManager_2::OwnDeath(const std::string& weapon, int attacker) {
  platform::Log::Info("avatar: killed by actor {} ({})", attacker, weapon);
  Events::BroadcastString("ShowHelmet");
  // The look rig tilts and may scale the head; it is put back to neutral before the death effect
  // starts on the body.
  if (platform::Transform* head = rotator_head()) {
    head->SetLocalEulerAngles(glm::vec3(0.0f));
    head->SetLocalScale(glm::vec3(1.0f));
  }
  if (cam_fps) cam_fps->GetGameObject().SetActive(false);
  if (emotionEnabled) {
    // A death in the middle of an emote gives back the camera mode that was in use before it,
    // since the emote will not get to end by itself.
    camera_mode = emotionCameraMode;
    emotionEnabled = false;
  }
  if (currWeapon) currWeapon->StopAllTasks();
  if (deadController) deadController->StartDeadEffect(anim(), lastDeathAnimation);
  // Set before the death event goes out, so listeners that look at this avatar find it dead and
  // further hits are refused by GetDamage. Rebirth clears it.
  dead = true;
  Events::OnMyPlayerDeath();
  if (currWeapon) currWeapon->TurnOffScope();
  if (platform::Transform* head = rotator_head()) head->SetLocalRotation(glm::quat(1, 0, 0, 0));

  platform::GameObject* killer = platform::GameObject::Find("/Player" + std::to_string(attacker));
  if (!killer) {
    // Nobody to look at: the killer camera looks at the spot of the death.
    killer = platform::GameObject::Create("Killer");
    killer->GetTransform().SetPosition(GetTransform().Position());
    // The substitute lives ten seconds, well past the three that DeathTimer waits before it turns
    // the camera to the killer.
    platform::Object::Destroy(killer, 10.0f);
  }
  glm::vec3 push(0.0f);
  // An explosion death plays its own effect instead of the ragdoll, so no push is worked out and
  // the zero vector is sent.
  if (lastDeathAnimation != "ExplosionDead") {
    SetActiveRagdolls(true);
    const glm::vec3 away = GetTransform().Position() - killer->GetTransform().Position();
    // Normalizing a zero vector would give NaN. The distance is zero when the substitute stands on
    // the spot of death or when the player killed himself, and then the push stays zero. Otherwise
    // it has length 40, away from the killer: an offset of (3, 0, 4) gives (24, 0, 32).
    if (glm::length(away) >= 0.00001f) push = glm::normalize(away) * 40.0f;
    if (playerSuit && !playerSuit->ragdollsColliders.empty() && playerSuit->ragdollsColliders[0]) {
      if (auto* body = playerSuit->ragdollsColliders[0]->GetComponent<platform::Rigidbody>()) {
        // Only the first ragdoll collider's body gets the impulse; the other parts follow through
        // their joints. Death applies the same vector to the same part, so the copies fall in the
        // same direction.
        body->AddForce(push, platform::ForceMode::Impulse);
      }
    }
  }
  if (Online(*this)) {
    const platform::NetworkView* killerView = killer->GetComponent<platform::NetworkView>();
    const platform::PlayerPtr killerOwner = killerView ? killerView->Owner() : nullptr;
    // A killer who has left the room is known to nobody: the death is still announced.
    const std::string killerNick = killerOwner ? killerOwner->NickName() : std::string();
    const int32_t self = platform::SharedRealtime().LocalPlayer()->ActorNumber();
    // Sent to the others only, since this client has already done its part. The argument order is
    // the one the "Death" handler reads: killer's nick, victim, weapon, push.
    Send("Death", platform::CallTarget::Others, {killerNick, self, weapon, push});
    // The call above does not come back here, so this client raises the event itself. The other
    // clients raise it from Death.
    Events::AvatarDiedInRoom(killerNick, self);
  }
  // An earlier death's timer must not keep running beside the new one, or both would steer the
  // same camera.
  StopDeathTimer();
  _deathTask = StartTask(DeathTimer(platform::Ref<platform::GameObject>(killer)));
  SetGettersOn(false);
}

void PlayerManager_2::Death(const std::string& killerNick, const platform::PlayerPtr& victim,
                            const std::string& weapon, const glm::vec3& push) {
  // Once per life: a repeated "Death" (a duplicate or a forged flood) neither plays nor credits again.
  if (!isRemote_ || dead) return;
  dead = true;
  lastDeathAnimation = PropManager::GetItemString(weapon, "AnimationDeath");
  if (lastDeathAnimation != "ExplosionDead") {
    if (platform::Animator* animator = anim(); animator && animator->IsActiveAndEnabled()) {
      // The parameter goes in while the animator still runs. It is then disabled so that it stops
      // posing the bones the ragdoll physics is about to move; Rebirth enables it and clears the
      // parameter.
      animator->SetBool("is_dead", true);
    }
    if (platform::Animator* animator = anim()) animator->SetEnabled(false);
    // The living body's colliders go off before the ragdoll comes on. They return in Rebirth and
    // again in TempGodMode.
    CollidersActive(false);
    SetActiveRagdolls(true);
    if (playerSuit && !playerSuit->ragdollsColliders.empty() && playerSuit->ragdollsColliders[0]) {
      if (auto* body = playerSuit->ragdollsColliders[0]->GetComponent<platform::Rigidbody>()) {
        body->AddForce(push, platform::ForceMode::Impulse);
      }
    }
    if (deadController) deadController->CreateAngel();
  } else if (deadController) {
    deadController->StartDeadEffect(anim(), lastDeathAnimation);
  }
  // The ragdoll would otherwise keep holding the weapon model. In battle royale it is hidden on
  // the copy.
  if (ModeController::Mode() == GameMode::Battle_Royale && currWeapon) currWeapon->GetGameObject().SetActive(false);
  // Each client with a copy of the victim gets here; the checks inside let only the killer's own
  // client credit the kill.
  RemoteKillCredit(killerNick, victim, weapon);
  if (victim) Events::AvatarDiedInRoom(killerNick, victim->ActorNumber());
}

void PlayerManager_2::RemoteKillCredit(const std::string& killerNick, const platform::PlayerPtr& victim,
                                       const std::string& weapon) {
  // The kill is this program's player's only when the copy is on this program's client.
  const platform::NetworkView* view = View();
  // In a process that holds several clients, a copy belonging to another one must not add to this
  // player's statistics.
  if (!view || view->Client() != platform::SharedRealtimePtr()) return;
  const platform::PlayerPtr& self = platform::SharedRealtime().LocalPlayer();
  // An unknown killer (empty name) is nobody, not a player who has no name yet; this player
  // kills nobody who is not in the room, nor itself.
  if (killerNick.empty() || !self || killerNick != self->NickName()) return;
  if (!victim || victim->ActorNumber() == self->ActorNumber() || !view->Client()->FindPlayer(victim->ActorNumber()))
    return;
  // Both players are local variables and the event gets their addresses, so a listener that needs
  // them later has to copy them.
  VirtualPlayer killer = BattleController::ConvertToVPlayer(self);
  VirtualPlayer killed = BattleController::ConvertToVPlayer(victim);
  Events::PlayerKill(&killer, &killed, weapon);
  AppChatSendingController::BroadcastKillMessage(self, victim);
  AchievementController::IncKillCounter();
  ++DataTransfer::UserStatistic::KillCounter;
}

// Works in two stages: the death camera watches the own body for three seconds, then turns to the
// killer. The killer is held as a Ref because the object may be destroyed during the wait.
platform::Task PlayerManager_2::DeathTimer(platform::Ref<platform::GameObject> killer) {
  FollowKiller* camera = FollowKiller::Instance().Get();
  if (!camera) camera = &FollowKiller::Create();
  camera->Follow(&GetGameObject());
  camera->GetGameObject().SetActive(true);
  InterfaceController::Instance().ActivateGameUI(false);
  if (ShowKillerEquip) ShowKillerEquip(killer ? &killer->GetTransform() : nullptr);
  co_await QuelYielders::WaitForSeconds(3.0f);
  Events::OnMyPlayerDeathDelayed();
  if (cam_fps) cam_fps->SetEnabled(false);
  if (cam_tps) cam_tps->SetEnabled(false);
  // Fetched again instead of reusing the pointer from the start of the task: the camera may have
  // been destroyed while the task slept.
  if (FollowKiller* still = FollowKiller::Instance().Get()) still->Follow(killer.Get());
  ChangeCameraNames::ChangeCamera();
}

void PlayerManager_2::StopDeathTimer() {
  if (_deathTask.IsRunning()) StopTask(_deathTask);
  // The handle is emptied too, so it no longer refers to the stopped task. Calling this with no
  // timer running does no harm.
  _deathTask = platform::TaskHandle();
}

// --- spawn protection and respawn ---

platform::Task PlayerManager_2::TempGodMode(float delay) {
  // Half a second less than the full time, because the fixed 0.5 s wait below makes up the rest.
  // In team mode with a delay of 0.5 that is 0.5 + 0.5 + (4.5 - 0.5) = 5 s after the spawn;
  // outside it the sum is 3 s. The delay shifts the start of the protection, not its end.
  const float second = ModeController::isTeamMode ? 4.5f : 2.5f;
  co_await QuelYielders::WaitForSeconds(delay);
  _isNoDamage = true;
  if (!isRemote_) {
    if (playerShield) playerShield->SetActive(true);
  } else if (platform::GameObject* root = Player_Root()) {
    // A remote copy's model is out of sight for the first half second of protection and comes back
    // together with its shield and colliders.
    root->SetActive(false);
  }
  co_await QuelYielders::WaitForSeconds(0.5f);
  if (playerShield) playerShield->SetActive(true);
  if (isRemote_) {
    if (platform::GameObject* root = Player_Root()) root->SetActive(true);
    CollidersActive(true);
  }
  co_await QuelYielders::WaitForSeconds(second - delay);
  if (playerShield) playerShield->SetActive(false);
  _isNoDamage = false;
}

// Runs on the owner and, through the "Rebirth" call, on each copy. The first part is common to
// all. The owner then picks the spawn point and announces it, while a copy renews its name tag,
// weapon and colliders. An avatar that is neither own nor remote gets only the common part and the
// protection.
void PlayerManager_2::Rebirth(bool firstTime) {
  if (playerSuit && !playerSuit->animator) playerSuit->animator = GetComponentInChildren<platform::Animator>(true);
  if (platform::Animator* animator = anim()) {
    animator->GetGameObject().SetActive(true);
    animator->SetEnabled(true);
    animator->SetBool("is_dead", false);
  }
  if (damageEffects) damageEffects->StopEffects();
  dead = false;
  SetActiveRagdolls(false);
  if (isMine_) {
    GlobalVariables::isDead = false;
    SetMoveDirection(glm::vec3(0.0f));
    NetworkController::SetDefeated(false);
    if (GetTransform().ChildCount() > 1) GetTransform().GetChild(1)->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Copies run Rebirth with isMine_ false, so they do not send it on. It goes out ahead of
    // "CorrectPosition" below, so a copy is first revived and then placed.
    Send("Rebirth", platform::CallTarget::Others, {firstTime});
    GlobalVariables::currentPlayer = &GetGameObject();
    SetGettersOn(true);
    InterfaceController::Instance().ActivateGameUI(true);
    GetTransform().SetEulerAngles(glm::vec3(0.0f));
    glm::vec3 spawnEuler(0.0f);
    // Without a free spawn point the avatar comes back where it stands, and the facing stays zero.
    if (platform::Transform* point = NetworkController::FindRespawn()) {
      GetTransform().SetPosition(point->Position());
      spawnEuler = point->EulerAngles();
    }
    // The motor must not carry the fall's speed to the spawn point.
    if (motor.body) motor.body->SetVelocity(glm::vec3(0.0f));
    // Taken after the move, so that a distance measured from it does not include the jump from the
    // place of death to the spawn point.
    lastPosition = GetTransform().Position();
    platform::Log::Info("avatar: {} at ({:.1f}, {:.1f}, {:.1f})", firstTime ? "spawns" : "respawns",
                        lastPosition.x, lastPosition.y, lastPosition.z);
    if (!firstTime) {
      // This still sees the old value of finished, which is reset only further down: an avatar
      // that had finished is not armed again here.
      if (!finished && currWeapon) {
        currWeapon->Disarmed(container.Get(), true);
        currWeapon->Armed(wpn_right());
      }
      Inventory::UpdateData();
    }
    if (FollowKiller* killer = FollowKiller::Instance().Get()) killer->GetGameObject().SetActive(false);
    finished = false;
    if (!firstTime) InterfaceController::Instance().ChangeCamera(0);
    ChangeCameraNames::ChangeCamera();
    // Facing where the spawn point faces.
    if (!firstTime)
      if (CameraController* look = CameraController::instance.Get()) look->SetRotation(spawnEuler);
    // Sent after the position is final; the copies jump straight to it instead of gliding across
    // the map from the place of death.
    Send("CorrectPosition", platform::CallTarget::Others, {GetTransform().Position(), GetTransform().EulerAngles()});
    if (cam_tps) {
      glm::vec3 euler = cam_tps->GetTransform().EulerAngles();
      euler.z = 0.0f;
      cam_tps->GetTransform().SetEulerAngles(euler);
    }
  } else if (isRemote_) {
    // The tag of the life before goes first: a respawn must not leave two over one head.
    if (platform::GameObject* tag = nickNameGO.Get()) platform::Object::Destroy(tag);
    nickNameGO = {};
    StartTask(CreateName());
    if (currWeapon) currWeapon->Armed(wpn_right());
    CollidersActive(true);
    SetActiveRagdolls(false);
  }
  // A protection still running from an earlier spawn would end this one early.
  if (godTask_.IsRunning()) StopTask(godTask_);
  // A stopped task never reaches its last lines, so the flag it had set is cleared here. The new
  // task raises it again after its own delay.
  _isNoDamage = false;
  godTask_ = StartTask(TempGodMode(firstTime ? 0.5f : 0.0f));
}

// --- small calls ---

void PlayerManager_2::Jump() {
  ServiceCallLog::Record("PlayerManager_2.Jump");
  // No jumping in the air. The test comes first, so a refused jump neither moves, saves nor sends
  // anything.
  if (!controller.isGrounded) return;
  if (platform::Animator* animator = anim(); animator && animator->IsActiveAndEnabled()) {
    animator->SetBool("Jumped", true);
  }
  motor.inputJump = true;
  platform::KeyValueStore& settings = platform::Storage::Protected();
  // Written on the first jump ever made with this storage; later jumps find the key and skip the
  // write.
  if (!settings.HasKey("FirstJump")) {
    settings.SetString("FirstJump", "jumpTutor");
    platform::Log::Info("JUMP SAVED");
  }
  // A task left over from the previous jump would release the new jump's input too early and clear
  // its animation flag.
  if (jumpTask_.IsRunning()) StopTask(jumpTask_);
  jumpTask_ = StartTask(JumpTask());
  Send("Jump", platform::CallTarget::Others);
}

platform::Task PlayerManager_2::JumpTask() {
  // The input is held for a tenth of a second so that a physics step can pick it up. The wait also
  // gives the capsule time to leave the ground; otherwise the landing test below would succeed at
  // once.
  co_await QuelYielders::WaitForSeconds(0.1f);
  motor.inputJump = false;
  const platform::WaitUntil landed([this] { return controller.isGrounded; });
  co_await landed;
  if (platform::Animator* animator = anim(); animator && animator->IsActiveAndEnabled()) {
    animator->SetBool("Jumped", false);
  }
}

void PlayerManager_2::TryScope() {
  if (Weapon* weapon = currWeapon.Get()) weapon->Scope();
}

void PlayerManager_2::Disarm() {
  if (currWeapon) currWeapon->Disarmed(container.Get(), !isRemote_);
}

void PlayerManager_2::Finish() {
  // From here on GetDamage ignores hits, until Rebirth resets the flag.
  finished = true;
  InterfaceController::Instance().ActivateGameUI(false);
  if (currWeapon && currWeapon->armed) {
    currWeapon->Disarmed(container.Get(), true);
    Send("Disarm", platform::CallTarget::Others);
  }
}

void PlayerManager_2::CreateWeaponRPC(const std::string& weaponName, int level) {
  // Used both by the own avatar to change weapon and by the table for copies. "None" or a suit
  // without a right-hand mount leaves the present weapon as it is.
  if (weaponName == "None" || !wpn_right()) return;
  // A model already made for this weapon is armed again; a new one comes from the catalog
  // (a name from another client that is no catalog weapon makes nothing).
  platform::Transform* where = container ? container.Get() : &GetTransform();
  platform::Transform* existing = where->Find(weaponName);
  WeaponController* weaponController = existing ? existing->GetGameObject().GetComponent<WeaponController>() : nullptr;
  if (!weaponController) {
    platform::GameObject* model = WeaponModelsLoader::SpawnWeaponModel(weaponName, where, isMine_);
    weaponController = model ? model->GetComponent<WeaponController>() : nullptr;
    if (!weaponController) {
      // A model without a WeaponController cannot be armed, so it is removed instead of being left
      // under the container.
      if (model) platform::Object::Destroy(model);
      return;
    }
  }
  // The old weapon is put away only now that its replacement exists, so an unknown name does not
  // leave the avatar empty-handed.
  if (currWeapon) currWeapon->Disarmed(container.Get(), !isRemote_);
  weaponController->Init(anim(), this, level);
  currWeapon = weaponController->MyWeaponLogic;
  if (!currWeapon) return;
  // Name and level are remembered because OnPlayerEnteredRoom sends them to players who join
  // later.
  currWeaponName = weaponName;
  currWeaponLevel = level;
  currWeapon->Armed(wpn_right());
  if (!isMine_) {
    // The other player's gun set, when it fits this weapon.
    if (isRemote_ && View()) {
      GunSetManager::Instance().SpawnGunSetOfOther(weaponName, &weaponController->GetTransform(), View()->Owner());
    }
    // Copies stop here. Only the own avatar reaches the Send at the end, so a received call is not
    // echoed back into the room.
    return;
  }
  currWeapon->TurnOffScope();
  weaponController->GetGameObject().SetLayer(LayerOwnBody);
  Events::OnWeaponChanged(weaponName);
  Send("CreateWeaponRPC", platform::CallTarget::Others, {weaponName, int32_t{level}});
}

void PlayerManager_2::Reloading() {
  // The owner's side only announces the reload; the animation started here is for the copies.
  if (!isRemote_) {
    Send("Reloading", platform::CallTarget::Others);
  } else if (currWeapon) {
    currWeapon->ReloadAnimation();
  }
}

void PlayerManager_2::WearClones(const std::string& head, const std::string& body, const std::string& arms,
                                 const std::string& legs) {
  if (!isRemote_) return;
  // The names come from another client: only sets of the armor catalog are worn.
  const ArmorSet set = ArmorSet::FromCatalog(head, body, arms, legs);
  // Kept as the catalog returned it, and stored before the suit is looked up, so the choice
  // survives when there is no suit to dress yet.
  wornArmor = {set.setHead, set.setBody, set.setArms, set.setLegs};
  PlayerSuit* suit = playerSuit.Get();
  if (ArmorOnPlayer* armor = suit ? suit->GetComponent<ArmorOnPlayer>() : nullptr) armor->WearArmorClone(set);
}

void PlayerManager_2::CorrectPosition(const glm::vec3& position, const glm::vec3& eulerAngles) {
  if (!isRemote_) return;
  GetTransform().SetPosition(position);
  GetTransform().SetEulerAngles(eulerAngles);
  // The smoothing target moves along with the transform. Left at its old value, it would pull the
  // copy back toward the place it has just left.
  realPosition = position;
}

void PlayerManager_2::EndWarmUp(const platform::MessageInfo&) { BattleController::EndWarmUp(); }

void PlayerManager_2::OnPlayerEnteredRoom(const platform::PlayerPtr& player) {
  // Each avatar hears of the newcomer, but only the own one answers, so the newcomer gets one set
  // of calls from each client.
  if (!isMine_ || !player) return;
  Events::OnPlayerConnected(player.get());
  if (currWeapon && currWeapon->armed) {
    // Earlier calls went to those present at the time, so the newcomer is sent the current weapon,
    // armor and position directly. An unarmed avatar sends no weapon.
    SendTo("CreateWeaponRPC", player, {currWeaponName, int32_t{currWeaponLevel}});
  }
  const ArmorSet set = ArmorController::CurrentSet();
  SendTo("WearClones", player, {set.setHead, set.setBody, set.setArms, set.setLegs});
  SendTo("CorrectPosition", player, {GetTransform().Position(), GetTransform().EulerAngles()});
  speedForStepsSound = 1.0f;
}
