#pragma once
// The shop slots of the battle-royale goods: fliers and fall trails (owned and worn through the
// battle-royale equipment store) and gun sets (bought, then worn in their weapon slot).

// The two slot templates of the shop's battle-royale pages, and what the shop's preview needs
// of the battle royale: the gun-set models, the fliers' shop placement and the gun shown per
// weapon slot and rank.
void RegisterShopRoyale();
