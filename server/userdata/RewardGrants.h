#pragma once
// Hands the reward and task code (rewards/, tasks/, below the user data in the folder order)
// what they read and change of the user data: the grant operations, owned items, catalog
// ids, the player's level and inventory, and the server's count of task rewards taken today.
namespace RewardGrants {
// Sets RewardHooks and TaskHooks; once per process, from ServerModule.
void Install();
}
