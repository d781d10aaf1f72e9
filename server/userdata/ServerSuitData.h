#pragma once
// The shop entries of the suits: one per suit of the catalog (GameData::Suits), in catalog
// order, the no-suit entry (id 0) left out. Made on first use of Instance from the catalog of
// that moment (the game data must have loaded) and kept for the run. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "shop/ShopItem.h"

class ServerSuitData {
 public:
  ServerSuitData();

  static std::shared_ptr<ServerSuitData> Instance();

  const std::vector<ShopItem>& AllSuits() const { return allSuits; }
  // The first entry with that id or key; null when none has it.
  const ShopItem* GetItem(int16_t id) const;
  const ShopItem* GetItem(std::string_view key) const;

 private:
  std::vector<ShopItem> allSuits;
};
