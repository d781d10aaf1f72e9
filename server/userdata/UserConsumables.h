#pragma once
// The player's owned grenades and health packs with their levels and counts ("Consumables"
// catalog). In battle royale the set changes in memory only: no write is sent.
#include <cstdint>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "server/library/catalogs/Consumable.h"
#include "server/library/legacy/UserConsumable.h"
#include "server/userdata/UserUpgradableItems.h"
#include "server/userdata/catalog/ConsumableType.h"

class UserConsumables
    : public UserUpgradableItems<Vantor::Legacy::Consumables::UserConsumable, Vantor::Legacy::Catalogs::Consumable>,
      public Singleton<UserConsumables> {
 public:
  using Record = Vantor::Legacy::Consumables::UserConsumable;

  static UserConsumables& Instance() { return Singleton::Instance(); }

  // The consumable id, raised after its count was increased and the set written.
  static inline Event<UserConsumables, int16_t> ItemAmountIncreased{EventStart::EmptyHandler};

  std::string_view CatalogName() const override { return "Consumables"; }
  SoftTask::Type SoftTaskType() const override { return SoftTask::Type::UpgradeGrenade; }

  using UserUpgradableItems::HaveItem;
  // Owned with a count above 0.
  bool HaveItem(int16_t id) const override;
  const Record* GetItem(int16_t id) const { return Find(id); }
  // 0 when not owned.
  int32_t GetItemAmount(int16_t id) const;
  // A new record takes the id's place, then the set is written.
  void AddItem(int16_t id, uint8_t level, int32_t amount);
  // Keeps the level (1 for a new item); the count saturates instead of overflowing.
  void IncreaseItemAmount(int16_t id, int32_t value);
  // Not in the tutorial; nothing for an item not owned or at 0; the count stops at 0.
  void DecreaseItemAmount(int16_t id, int32_t value);
  // The first owned record of that kind that the consumables loadout has equipped.
  const Record* GetByType(ConsumableType type) const;
  // The first owned record of that kind with a count above 0.
  const Record* GetNotEmpty(ConsumableType type) const;

  static void ResetForTests() {
    Singleton::ResetForTests();
    ItemAmountIncreased.Reset();
  }

 protected:
  UserDataPart Part() const override { return UserDataPart::Consumables; }
  DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() override;
  void SetGroup(std::vector<Record> rows) override;
  Record GetFilledUserItem(Record record) const override;

 private:
  // The catalog item's kind, when the game data knows the consumable.
  static std::optional<ConsumableType> TypeOf(int16_t id);
};
