/*
 * Runs one damage coroutine per launch, which reads the share, weapon name and receiver that
 * StartDamageOverTime stores before starting it.
 */
#include "combat/projectiles/DamageTimer.h"

#include "combat/damage/DamageGetter.h"
#include "combat/perks/OwnPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/task/Waits.h"

namespace {
const platform::WaitForSeconds kTick{1.0f};
}  // namespace

void DamageTimer::StartDamageOverTime(float damage, const std::string& name) {
  // A pooled leech launched again starts a fresh drain.
  StopAllTasks();
  // A leech of 100 damage takes 5 on each tick.
  mainDamage = damage / 20.0f;
  nameWeapon = name;
  platform::Transform* parent = GetTransform().Parent();
  // The receiver is looked up once, on the direct parent, so the leech must be parented before
  // this call; without a parent the ticks run but hurt nothing.
  dg = parent ? parent->GetGameObject().GetComponent<DamageGetter>() : nullptr;
  StartTask(DamageOverTime());
}

platform::Task DamageTimer::DamageOverTime() {
  co_await kTick;
  while (true) {
    if (DamageGetter* receiver = dg.Get()) {
      if (receiver->IsDead()) {
        StopAllTasks();
        co_return;
      }
      platform::RaycastHit hit;
      hit.point = GetTransform().Position();
      hit.collider = receiver->GetComponent<platform::Collider>();
      receiver->TakeDeflectDamage(mainDamage, OwnPlayer::RoomPlayer(), hit, nameWeapon);
    }
    co_await kTick;
  }
}
