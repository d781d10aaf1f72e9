#include "combat/perks/armor/FastEye.h"

#include "combat/perks/OwnPlayer.h"

float FastEye::GetSpeedCoef() const { return 1.0f + GetValue() / 100.0f; }
