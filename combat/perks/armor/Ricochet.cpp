/*
 * Draws anew on each call: 0 absorbs the hit, 1 passes it.
 */
#include "combat/perks/armor/Ricochet.h"

float Ricochet::GetDamageCoef(const std::string&) { return Random01() <= GetValue() / 100.0f ? 0.0f : 1.0f; }
