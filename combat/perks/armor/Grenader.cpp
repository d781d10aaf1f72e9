/*
 * Turns the perk's percentage into a damage multiplier; 25 gives 1.25.
 */
#include "combat/perks/armor/Grenader.h"

float Grenader::GetGrenadeDamageCoef() const { return 1.0f + GetValue() / 100.0f; }
