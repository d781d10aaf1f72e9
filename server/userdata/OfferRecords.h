#pragma once
// Hands the offers, the VIP status and the timed upgrades (rewards/, below the user data in the
// folder order) their game-server records, the player's level and owned items.
namespace OfferRecords {
// Sets the server's part of OfferHooks; once per process, from ServerModule.
void Install();
}
