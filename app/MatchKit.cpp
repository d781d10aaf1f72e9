#include "app/MatchKit.h"

#include <string>

#include <glm/geometric.hpp>

#include "combat/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "core/GlobalVariables.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/Listed.h"
#include "platform/object/Object.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"
#include "rooms/PlayerManager_2.h"
#include "server/userdata/WeaponData.h"
#include "ui/ConsumableButtonController.h"
#include "ui/KeyInputKeeper.h"

namespace {
constexpr int kMeleeSlot = 1;

// Selects a slot as the number keys do (1 to 5).
void PressSlotKey(int slot) { platform::Input::Feed().TypeText(std::to_string(slot + 1)); }

bool Holding(const PlayerManager_2& mine, const std::string& weapon) {
  const Weapon* inHand = mine.currWeapon.Get();
  return inHand && inHand->WeaponName() == weapon;
}
}  // namespace

void MatchKit::Frame(const PlayerManager_2* mine, const PlayerManager_2* target) {
  if (!mine || mine->dead) return;
  UseMeleeWhenClose(*mine, target);
  ReloadWhenShort(*mine, target);
  UseHealthPackWhenHurt();
}

void MatchKit::ReloadWhenShort(const PlayerManager_2& mine, const PlayerManager_2* target) {
  const platform::KeyCode reload = KeyInputKeeper::GetKeyCode("Reload");
  // A tap: pressed on one frame, let go on the next.
  if (reloadHeld_) {
    platform::Input::Feed().ReleaseKey(reload);
    reloadHeld_ = false;
    return;
  }
  const Weapon* weapon = mine.currWeapon.Get();
  const WeaponController* controller = weapon ? weapon->Controller() : nullptr;
  if (!controller || weapon->IsReload() || controller->ClipSize <= 0) return;
  const int clip = weapon->AmmoInClip;
  const int pocket = weapon->AmmoAll;
  const bool empty = clip == 0;
  const bool halfEmptyAndQuiet = !target && clip * 2 < controller->ClipSize;
  const double now = platform::Time::GameTimeAsDouble();
  // A reload the weapon did not start (still firing its last shot) is asked again a moment later.
  if (pocket <= 0 || !(empty || halfEmptyAndQuiet) || now - reloadAskedAt_ < ReloadRetrySeconds) return;
  platform::Input::Feed().PressKey(reload);
  reloadHeld_ = true;
  reloadAskedAt_ = now;
  platform::Log::Info("player: reloads {} ({} in the clip, {} more)", weapon->WeaponName(), clip, pocket);
}

void MatchKit::UseMeleeWhenClose(const PlayerManager_2& mine, const PlayerManager_2* target) {
  const std::string& melee = WeaponData::Instance().currentWeapons[kMeleeSlot];
  if (melee == WeaponData::NONE) return;
  const float distance =
      target ? glm::distance(mine.GetTransform().Position(), target->GetTransform().Position()) : MeleeDistance * 10.0f;
  const bool inHand = Holding(mine, melee);
  if (distance < MeleeDistance && !inHand) {
    gunSlot_ = WeaponData::Instance().LastSlot();
    PressSlotKey(kMeleeSlot);
    platform::Log::Info("player: takes the melee weapon");
  } else if (distance > MeleeDistance + MeleeMargin && inHand && gunSlot_ >= 0 && gunSlot_ != kMeleeSlot) {
    PressSlotKey(gunSlot_);
    gunSlot_ = -1;
  }
}

void MatchKit::UseHealthPackWhenHurt() {
  const float health = GlobalVariables::playerHealth;
  if (!(health > 0.0f) || health >= GlobalVariables::maxPlayerHealth * HurtShare) return;
  for (ConsumableButtonController* button : platform::Listed<ConsumableButtonController>::Find()) {
    if (button->consType != ConsumableType::Health || !button->container || !button->container->ActiveInHierarchy() ||
        !button->IsUsable()) {
      continue;
    }
    // A tap on the button: the click notification its press handler answers.
    if (platform::UIButton* press = button->container->GetComponent<platform::UIButton>()) {
      if (press->ReceiveMessage("OnClick", {})) platform::Log::Info("player: uses a health pack");
    }
    return;
  }
}
