/*
 * Turns the perk's percentage into a reduction; 40 gives 0.6.
 */
#include "combat/perks/armor/VulkanEdge.h"

float VulkanEdge::GetCoef() const { return 1.0f - GetValue() / 100.0f; }
