#pragma once
// One owned set of levelled items (weapons, armor pieces or consumables), keyed by the item's
// 16-bit legacy id and bound to one legacy catalog, one pair of server operations and one
// task kind by the concrete inventory. Every change is made in memory first and then the
// whole set is written; while the set has not loaded from the server that write is held back
// (LoadedParts), so that a failed load never overwrites the server's set with an empty one.
// Names are the catalog's item names; a name the catalog lacks counts as not owned. Records
// handed out stay valid until the set is loaded again. Main thread only.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PropManager.h"
#include "platform/task/Task.h"
#include "server/library/BaseServerApi.h"
#include "server/library/ListItemResponse.h"
#include "server/library/catalogs/DbCatalog.h"
#include "server/library/legacy/IUserUpgradable.h"
#include "server/userdata/LoadedParts.h"
#include "tasks/SoftTask.h"
#include "tasks/SoftTaskController.h"

template <Vantor::Legacy::Inventory::IUserUpgradable TRecord, typename TCatalog>
class UserUpgradableItems {
 public:
  using Catalog = Vantor::Legacy::Catalogs::DbCatalog;
  using ListReply = Vantor::Common::Responses::ListItemResponse<TRecord>;

  virtual ~UserUpgradableItems() = default;

  // Loads the set from the server once the user has authorized; a transport failure or a
  // reply without a list keeps the set as it was.
  platform::Task LoadData() {
    LoadedParts::StartLoad(Part());
    auto handler = GetAll();
    auto wait = handler->WaitUntilComplete();
    co_await wait;
    std::shared_ptr<const ListReply> reply = handler->Result();
    const bool gotList = reply && reply->Items.has_value();
    if (gotList) {
      std::map<int16_t, TRecord> loaded;
      for (const TRecord& row : *reply->Items) loaded.insert_or_assign(row.Id, GetFilledUserItem(row));
      items = std::move(loaded);
    }
    LoadedParts::FinishLoad(Part(), gotList);
  }

  // Writes the whole set (queued), or holds the write back until the set has loaded.
  void SaveData() {
    std::vector<TRecord> rows;
    rows.reserve(items.size());
    for (const auto& [id, record] : items) rows.push_back(record);
    LoadedParts::WriteWhole(Part(), [this, rows = std::move(rows)]() mutable { SetGroup(std::move(rows)); });
  }

  virtual std::string_view CatalogName() const = 0;
  virtual SoftTask::Type SoftTaskType() const = 0;

  const std::map<int16_t, TRecord>& Items() const { return items; }

  virtual bool HaveItem(int16_t id) const { return items.contains(id); }
  bool HaveItem(std::string_view name) const {
    std::optional<int16_t> id = FindId(name);
    return id && HaveItem(*id);
  }
  // 0 when the catalog has no such name.
  int16_t GetIdByName(std::string_view name) const { return FindId(name).value_or(0); }
  std::optional<std::string> GetNameById(int16_t id) const {
    Catalog::Entry entry = Catalog::GetById(CatalogName(), id);
    return entry ? std::optional<std::string>(entry->Name) : std::nullopt;
  }
  const TRecord* GetItemByName(std::string_view name) const {
    std::optional<int16_t> id = FindId(name);
    return id ? Find(*id) : nullptr;
  }
  // 1 for an item that is not owned.
  uint8_t GetLevelByName(std::string_view name) const {
    const TRecord* record = GetItemByName(name);
    return record ? record->Level : uint8_t{1};
  }
  std::shared_ptr<const TCatalog> GetCatalogData(int16_t id) const {
    return Catalog::As<TCatalog>(Catalog::GetById(CatalogName(), id));
  }

  // The catalog names of the owned items, in id order.
  std::vector<std::string> GetItemNames() const {
    std::vector<std::string> names;
    for (const auto& [id, record] : items) {
      if (auto name = GetNameById(id)) names.push_back(std::move(*name));
    }
    return names;
  }

  // One level up for an owned item, then the whole set is written and the upgrade counts as
  // task progress (new level + 1). The level stops at its largest value.
  void ApplyUpgrade(std::string_view name) {
    std::optional<int16_t> id = FindId(name);
    auto found = id ? items.find(*id) : items.end();
    if (found == items.end()) return;
    uint8_t& level = found->second.Level;
    if (level < UINT8_MAX) ++level;
    const int32_t progress = int32_t{level} + 1;
    SaveData();
    SoftTaskController::ProgressTask(SoftTaskType(), progress);
  }

 protected:
  virtual UserDataPart Part() const = 0;
  virtual DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() = 0;
  virtual void SetGroup(std::vector<TRecord> rows) = 0;
  // The record with its catalog entry attached (by its Id).
  virtual TRecord GetFilledUserItem(TRecord record) const = 0;

  const TRecord* Find(int16_t id) const {
    auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
  }
  // The record, with its catalog entry, takes its id's place; then the set is written.
  void AddRecord(TRecord record) {
    const int16_t id = record.Id;
    items.insert_or_assign(id, GetFilledUserItem(std::move(record)));
    SaveData();
  }
  // Some owned item has that game-data "Rank".
  bool HaveItemOfRank(int32_t rank) const {
    for (const auto& name : GetItemNames()) {
      if (PropManager::GetItemInt(name, "Rank") == rank) return true;
    }
    return false;
  }
  TRecord* FindMutable(int16_t id) {
    auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
  }

 private:
  // Ids outside the 16-bit range are no item.
  std::optional<int16_t> FindId(std::string_view name) const {
    Catalog::Entry entry = Catalog::GetByName(CatalogName(), name);
    if (!entry || entry->Id < INT16_MIN || entry->Id > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(entry->Id);
  }

  std::map<int16_t, TRecord> items;
};
