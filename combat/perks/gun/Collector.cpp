/*
 * Heals on a kill and flashes only if Heal returns true.
 */
#include "combat/perks/gun/Collector.h"

#include "combat/perks/OwnPlayer.h"
#include "core/GlobalVariables.h"

void Collector::OnKill() {
  if (OwnPlayer::Heal(GlobalVariables::maxPlayerHealth * Value() / 100.0f)) FireFxOnce();
}
