#pragma once
// Hands the chests, rents and item tries (rewards/, below the user data) their server records
// and what they read of the user data: the chest issue history, the rent list, the try blocks,
// the legacy catalog names, the loadout's last slot, consumable keys and the player's level.
namespace DealGrants {
// Sets the user-data part of DealHooks; once per process, from ServerModule.
void Install();
}
