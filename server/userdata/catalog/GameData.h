#pragma once
// The item catalog: the typed, in-memory view of the game data's item tables, one table
// per schema. The game-data start-up step fills it once with Init after the store has been
// loaded; the rest of the client then looks items up by key, 16-bit id or a test and reads
// typed values without touching the store. Lookups before Init find nothing. Main thread
// only.
#include "server/storage.h"
#include "server/userdata/catalog/ArmorBRItem.h"
#include "server/userdata/catalog/ArmorSetItem.h"
#include "server/userdata/catalog/ArmorZKItem.h"
#include "server/userdata/catalog/ChatCustomizationItem.h"
#include "server/userdata/catalog/ConsumableItem.h"
#include "server/userdata/catalog/EmotionItem.h"
#include "server/userdata/catalog/GrenadeItem.h"
#include "server/userdata/catalog/HealthItem.h"
#include "server/userdata/catalog/SkinCustomItem.h"
#include "server/userdata/catalog/SkinItem.h"
#include "server/userdata/catalog/Storage.h"
#include "server/userdata/catalog/SuitItem.h"
#include "server/userdata/catalog/WeaponBRItem.h"
#include "server/userdata/catalog/WeaponZKItem.h"

namespace Data {

class GameData {
 public:
  GameData() = delete;

  static inline Core::Storage<Items::Weapons::WeaponZKItem> Weapons{storage::GDE::TABLE_GUNS};
  static inline Core::Storage<Items::Weapons::WeaponBRItem> WeaponsBR{storage::GDE::TABLE_BR_GUNS};
  static inline Core::Storage<Items::Armors::ArmorZKItem> Armor{storage::GDE::TABLE_ARMOR};
  static inline Core::Storage<Items::Armors::ArmorBRItem> ArmorBR{storage::GDE::TABLE_BR_ARMOR};
  static inline Core::Storage<Items::Armors::ArmorSetItem> ArmorSet{storage::GDE::TABLE_ARMOR_SETS};
  static inline Core::Storage<Items::Consumables::ConsumableItem> Consumables{storage::GDE::TABLE_CONSUMABLES};
  static inline Core::Storage<Items::Consumables::HealthItem> Health{storage::GDE::TABLE_HEALTH};
  static inline Core::Storage<Items::Consumables::GrenadeItem> Grenades{storage::GDE::TABLE_GRENADES};
  static inline Core::Storage<Items::Chat::ChatCustomizationItem> ChatCustomization{
      storage::GDE::TABLE_CHAT_CUSTOMIZATION};
  static inline Core::Storage<Items::Customization::SkinItem> Skins{storage::GDE::TABLE_SKINS};
  static inline Core::Storage<Items::Customization::SkinCustomItem> SkinsCustom{storage::GDE::TABLE_CUSTOM_SKINS};
  static inline Core::Storage<Items::Customization::SuitItem> Suits{storage::GDE::TABLE_SUITS};
  static inline Core::Storage<Items::Customization::EmotionItem> Emotions{storage::GDE::TABLE_EMOTIONS};

  // Fills every table from the program's game-data store, in the order above. A second
  // call builds fresh records; records handed out earlier stay as they were.
  static void Init();
  // Empties every table (tests, a new run).
  static void ResetForTests();
};

}  // namespace Data
