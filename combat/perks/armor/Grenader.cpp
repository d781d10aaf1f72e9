#include "combat/perks/armor/Grenader.h"

#include "combat/perks/OwnPlayer.h"

float Grenader::GetGrenadeDamageCoef() const { return 1.0f + GetValue() / 100.0f; }
