/*
 * Turns the perk's percentage into a healing multiplier; 50 gives 1.5.
 */
#include "combat/perks/armor/Healer.h"

float Healer::GetHealCoef() const { return 1.0f + GetValue() / 100.0f; }
