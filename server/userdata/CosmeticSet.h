#pragma once
// One owned set of cosmetics (simple skins, custom skins or suits), keyed by the item's
// 16-bit id and bound to one catalog table and one pair of server operations by the
// concrete set. A load with a list replaces the set; a reply without one or a transport
// failure keeps it. Every change is made in memory first and then the whole set is written
// (queued); while the set has not loaded that write is held back (LoadedParts), so that a
// failed load never overwrites the server's set with the defaults. A key the catalog lacks
// counts as not owned and is never added. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/task/Task.h"
#include "server/library/BaseServerApi.h"
#include "server/library/ListItemResponse.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/catalog/Storage.h"

template <typename TRecord, typename TItem>
class CosmeticSet {
 public:
  using ListReply = Vantor::Common::Responses::ListItemResponse<TRecord>;
  using ItemPtr = std::shared_ptr<const TItem>;

  virtual ~CosmeticSet() = default;

  const std::map<int16_t, TRecord>& Items() const { return items; }
  bool HaveItem(int16_t id) const { return items.contains(id); }
  bool HaveItem(std::string_view key) const {
    std::optional<int16_t> id = IdOf(key);
    return id && HaveItem(*id);
  }
  ItemPtr GetItemData(std::string_view key) const { return Catalog().Get(key); }
  ItemPtr GetItemData(int16_t id) const { return Catalog().Get(id); }

  platform::Task LoadData() {
    LoadedParts::StartLoad(Part());
    auto handler = GetAll();
    auto completed = handler->WaitUntilComplete();
    co_await completed;
    std::shared_ptr<const ListReply> reply = handler->Result();
    const bool gotList = reply && reply->Items.has_value();
    if (gotList) {
      items.clear();
      for (const TRecord& row : *reply->Items) items.insert_or_assign(row.Id, row);
    }
    LoadedParts::FinishLoad(Part(), gotList);
  }

  void SaveData() {
    std::vector<TRecord> rows;
    rows.reserve(items.size());
    for (const auto& [id, record] : items) rows.push_back(record);
    LoadedParts::WriteWhole(Part(), [this, rows = std::move(rows)]() mutable { SetGroup(std::move(rows)); });
  }

 protected:
  virtual UserDataPart Part() const = 0;
  virtual const Data::Core::Storage<TItem>& Catalog() const = 0;
  virtual DAL::BaseServerApi::HandlerPtr<ListReply> GetAll() const = 0;
  virtual void SetGroup(std::vector<TRecord> rows) const = 0;

  std::optional<int16_t> IdOf(std::string_view key) const {
    ItemPtr item = Catalog().Get(key);
    return item ? std::optional<int16_t>(item->Id.Value) : std::nullopt;
  }
  // The record takes its id's place; then the set is written.
  void Put(TRecord record) {
    const int16_t id = record.Id;
    items.insert_or_assign(id, std::move(record));
    SaveData();
  }

 private:
  std::map<int16_t, TRecord> items;
};
