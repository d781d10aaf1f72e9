#include "combat/perks/armor/VulkanEdge.h"

#include "combat/perks/OwnPlayer.h"

float VulkanEdge::GetCoef() const { return 1.0f - GetValue() / 100.0f; }
