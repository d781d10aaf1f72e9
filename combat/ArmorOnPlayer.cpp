/*
 * Dresses a character in the set in play and keeps the player's stats in step with it. Start joins
 * the string bus and dresses once; later messages are looked up in a table whose actions clear,
 * draw or update again. For an avatar, UpdateArmor draws first, starts the delayed bonuses and,
 * when online, sends the set names to the other clients, whose copies are dressed by
 * WearArmorClone. The sets and the ArmorChanged flag live in ArmorController and are shared by all
 * wearers.
 */
#include "combat/ArmorOnPlayer.h"

#include <glm/vec3.hpp>

#include "combat/ArmorController.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/realtime/SharedRealtime.h"
#include "rewards/UserItemSale.h"
#include "rooms/GameMode.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerSpeedController.h"
#include "ui/HPBar.h"

namespace {

void RefreshHealthBar() {
  HPBar::OnUpdateHPBar.Invoke();
}

// The avatar whose battle-royale start already put the chosen set aside: a suit model that
// replaces the first one at the spawn must not put the empty set aside over it.
platform::Ref<PlayerManager_2> setAsideFor;

}  // namespace

// Who hears a message: every wearer, the preview character only, an avatar, or an avatar
// with a head mount.
struct ArmorOnPlayer::Reaction {
  enum class Who { Any, Preview, Avatar, AvatarWithHead };
  const char* message;
  Who who;
  void (*action)(ArmorOnPlayer& armor);
};

// Not the plain opposite of IsRemoteAvatar: without a PlayerManager_2, as on the shop dummy, both
// are false.
bool ArmorOnPlayer::IsOwnAvatar() const { return myPm && myPm->IsMine(); }

bool ArmorOnPlayer::IsRemoteAvatar() const { return myPm && !myPm->IsMine(); }

bool ArmorOnPlayer::IsOffline() const {
  // An avatar that is not networked counts as offline even while the realtime service is online.
  return platform::SharedRealtime().OfflineMode() || (myPm && !myPm->Networked());
}

void ArmorOnPlayer::Subscribe(bool on) {
  // Makes repeated calls harmless: OnDestroy may come after ChangeArmorLayer has already left the
  // bus, or after a tutorial Start that never joined it.
  if (on == subscribed_) return;
  if (on) {
    Events::broadcastString += {this, &ArmorOnPlayer::CatchEvent};
  } else {
    Events::broadcastString -= {this, &ArmorOnPlayer::CatchEvent};
  }
  subscribed_ = on;
}

void ArmorOnPlayer::Start() {
  if (ModeController::Mode() == GameMode::Tutorial) return;
  if (!isShopDummy) myPm = GetComponentInParent<PlayerManager_2>();
  Subscribe(true);
  if (IsOwnAvatar() || isShopDummy) {
    // A choice still pending is put into play first, so that UpdateArmor below draws it.
    if (ArmorController::ArmorChanged) ArmorController::ApplyNewSet();
    if (IsOwnAvatar() && ModeController::Mode() == GameMode::Battle_Royale && setAsideFor.Get() != myPm.Get()) {
      // The match starts without armor; the chosen set waits until the garage.
      ArmorController::NewSet = ArmorController::CurrentSet();
      ArmorController::SetCurrentSet(ArmorController::EMPTY_SET);
      ArmorController::ArmorChanged = true;
      setAsideFor = myPm;
    }
  }
  UpdateArmor(true);
  // A copy's suit model put on after its owner's last "WearClones" shows that set too.
  if (IsRemoteAvatar() && myPm->wornArmor.size() == 4) {
    // The names stand in the order UpdateArmor sends them: head, body, arms, legs.
    const auto& names = myPm->wornArmor;
    WearArmorClone(ArmorSet(names[0], names[1], names[2], names[3]));
  }
}

void ArmorOnPlayer::OnDestroy() { Subscribe(false); }

void ArmorOnPlayer::WearArmor(const ArmorSet& setTo) {
  CurSet = setTo;
  ArmorWearer::WearArmor(setTo);
  // Runs after the base class has dressed the mounts, since only parts already hanging there get
  // the layer. The dummy's armor takes the dummy's own layer.
  ChangeArmorLayer(isShopDummy ? GetGameObject().Layer() : platform::LayerMask::NameToLayer("Weapon"));
}

void ArmorOnPlayer::WearArmorClone(const ArmorSet& setTo) {
  CurSet = setTo;
  // Every call names the whole set: what the copy wore goes first, or parts would pile up.
  ClearArmor();
  ArmorWearer::WearArmor(setTo);
}

void ArmorOnPlayer::ChangeArmorLayer(int layer) {
  // A wearer without a head mount leaves the bus here and hears no later message, because only
  // Start joins it. The first dressing in Start already comes through this check.
  if (!armor_head) {
    Subscribe(false);
    return;
  }
  if (layer < 0) return;  // no layer of that name in this world
  for (platform::Ref<platform::Transform>* mount : Mounts()) {
    platform::Transform* node = mount->Get();
    if (!node) continue;
    // Only what hangs on the mounts is changed; the mount nodes keep their own layer.
    for (int i = 0; i < node->ChildCount(); ++i) PropManager::SetLayerRecursively(&node->GetChild(i)->GetGameObject(), layer);
  }
}

void ArmorOnPlayer::ChangeBodyArmorPosition(bool firstPersonMode) {
  platform::Transform* body = armor_body.Get();
  if (!body || body->ChildCount() == 0) return;
  // The position is set outright, not shifted, so repeated calls do not add up: 0.1 lower in first
  // person, the mount's origin otherwise.
  body->GetChild(0)->SetLocalPosition(firstPersonMode ? glm::vec3(0.0f, -0.1f, 0.0f) : glm::vec3(0.0f));
}

void ArmorOnPlayer::UpdateArmor(bool updateCurrentArmorAndHealth) {
  // Online, the own avatar passes the check below only during a battle; the dummy and offline
  // avatars pass it at any time.
  const bool inBattleOnline = !isShopDummy && IsOwnAvatar() && ModeController::IsInBattle;
  if (!isShopDummy && !IsOffline() && !inBattleOnline) return;  // remote copies wear what "WearClones" says
  const ArmorSet set = ArmorController::CurrentSet();
  WearArmor(set);
  if (isShopDummy) return;
  // Must follow WearArmor: the offset goes to the first child of the body mount, and a newly drawn
  // part does not have it yet.
  ChangeBodyArmorPosition(myPm && myPm->camera_mode == 1);
  StartTask(WaitForApply(updateCurrentArmorAndHealth));
  if (!IsOffline() && myPm) {
    // Sent at once, without waiting for the delayed bonuses: the copies only draw the set and need
    // no stats.
    myPm->Send("WearClones", platform::CallTarget::Others, {set.setHead, set.setBody, set.setArms, set.setLegs});
  }
}

platform::Task ArmorOnPlayer::WaitForApply(bool updateCurrentArmorAndHealth) {
  co_await QuelYielders::WaitForSeconds(0.1f);
  ApplyBonuses(updateCurrentArmorAndHealth);
}

void ArmorOnPlayer::ApplyBonuses(bool updateCurrentArmorAndHealth) {
  ArmorController::CalculateArmorBonus();
  // EVENT_WEAR_ARMOR_NOW passes false, so that change brings the new speed and jump without a
  // refill; Start and "Replay" pass true.
  if (updateCurrentArmorAndHealth) {
    ArmorController::ChangeCurrentPlayerArmor(1.0f);
    ArmorController::ChangeCurrentPlayerHealth(1.0f);
  }
  PlayerSpeedController::SetMod(SpeedMods::ARMOR, ArmorController::SpeedCoeff);
  if (auto* mover = GetComponentInParent<platform::CharacterMotor>()) mover->jumpBaseHeight = ArmorController::JumpCoeff;
  RefreshHealthBar();
}

void ArmorOnPlayer::CatchEvent(const std::string& mess) {
  if (IsRemoteAvatar()) return;
  using Who = Reaction::Who;
  // One table serves all wearers, so the actions capture nothing and get the wearer as an
  // argument.
  static const Reaction reactions[] = {
      {EVENT_WEAR_ARMOR, Who::Any,
       [](ArmorOnPlayer& a) {
         // Only draws the set; the next row goes through UpdateArmor and so also applies the stats
         // and tells the other clients.
         a.ClearArmor();
         a.WearArmor(ArmorController::CurrentSet());
       }},
      {EVENT_WEAR_ARMOR_NOW, Who::Any,
       [](ArmorOnPlayer& a) {
         a.ClearArmor();
         a.UpdateArmor(false);
       }},
      {EVENT_WEAR_SHOP_ARMOR, Who::Preview,
       [](ArmorOnPlayer& a) {
         a.ClearArmor();
         a.WearArmor(ArmorController::CurrentSet());
       }},
      {EVENT_WEAR_TEMP_ARMOR, Who::Preview,
       [](ArmorOnPlayer& a) {
         a.ClearArmor();
         a.WearArmor(ArmorController::TempSet);
       }},
      {EVENT_CLEAR_ARMOR, Who::Any, [](ArmorOnPlayer& a) { a.ClearArmor(); }},
      {EVENT_CLEAR_SHOP_ARMOR, Who::Preview, [](ArmorOnPlayer& a) { a.ClearArmor(); }},
      {EVENT_HIDE_BODY, Who::Avatar, [](ArmorOnPlayer& a) { a.ChangeBodyArmorPosition(true); }},
      {EVENT_SHOW_BODY, Who::Avatar, [](ArmorOnPlayer& a) { a.ChangeBodyArmorPosition(false); }},
      {EVENT_HIDE_HELMET, Who::AvatarWithHead,
       [](ArmorOnPlayer& a) {
         a.armor_head->GetGameObject().SetActive(false);
         hidedHelmet = true;
       }},
      {EVENT_SHOW_HELMET, Who::AvatarWithHead,
       [](ArmorOnPlayer& a) {
         a.armor_head->GetGameObject().SetActive(true);
         hidedHelmet = false;
       }},
      {"Replay", Who::Any,
       [](ArmorOnPlayer& a) {
         // Expired rents are taken off here, which may mark a change.
         UserItemSale::Instance().GetActiveSales();
         // Without a pending change the worn parts and the armor points stay as they are.
         if (!ArmorController::ArmorChanged) return;
         // The old set's points are dropped before the new set comes into play, and
         // UpdateArmor(true) later fills them anew.
         GlobalVariables::playerArmor = 0.0f;
         GlobalVariables::maxPlayerArmor = 0.0f;
         a.ClearArmor();
         ArmorController::ApplyNewSet();
         a.UpdateArmor(true);
       }},
  };
  for (const Reaction& reaction : reactions) {
    if (mess != reaction.message) continue;
    const bool hears = reaction.who == Who::Any || (reaction.who == Who::Preview && isShopDummy) ||
                       (reaction.who == Who::Avatar && myPm) ||
                       (reaction.who == Who::AvatarWithHead && myPm && armor_head);
    if (hears) reaction.action(*this);
    // Each message has one row, so the search ends here even when this wearer is not one that
    // hears it.
    return;
  }
}
