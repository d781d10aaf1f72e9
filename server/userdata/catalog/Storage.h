#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/ItemListArena.h"

namespace Data::Core {

// One table of the item catalog: the records of one game-data schema, in the store's order
// of that schema's keys. Lookups are linear and return the first match; before Init they
// find nothing. A record handed out keeps its whole table's block alive. Main thread only.
template <typename T>
class Storage {
 public:
  using ItemPtr = std::shared_ptr<const T>;
  using Test = std::function<bool(const T&)>;

  // Constant-initialised, so that a table is usable from any static initialiser.
  constexpr explicit Storage(std::string_view tableName) : tableName(tableName) {}

  // Builds a fresh record for every record of the schema, in the store's key order, and
  // replaces the list. Records handed out earlier stay as they were.
  void Init(std::string_view idField) {
    std::span<const platform::GameDataRecord* const> records = platform::SharedGameData().Records(tableName);
    auto list = std::make_shared<std::vector<ItemPtr>>();
    list->reserve(records.size());
    // The table's records in one block (thousands of items at start-up) with the arena of
    // their value lists; each handed-out record shares the block, which lives while any of
    // them does.
    auto block = std::make_shared<Block>();
    // Each item's own initialisers set it up: zeroing thousands of them first is wasted.
    block->items = std::make_unique_for_overwrite<T[]>(records.size());
    ItemListArena::Scope lists(block->lists);
    for (size_t i = 0; i < records.size(); ++i) {
      T& item = block->items[i];
      item.Init(*records[i], idField);
      list->push_back(ItemPtr(block, &item));
    }
    items = std::move(list);
  }

  std::string_view TableName() const { return tableName; }
  bool IsInitialized() const { return items != nullptr; }
  // A copy of the list: a walk over it is not disturbed by a later Init.
  std::vector<ItemPtr> Items() const { return items ? *items : std::vector<ItemPtr>{}; }
  size_t Count() const { return items ? items->size() : 0; }

  ItemPtr Get(int16_t id) const {
    return Get([id](const T& item) { return item.Id.Value == id; });
  }
  ItemPtr Get(std::string_view key) const {
    return Get([key](const T& item) { return item.Key == key; });
  }
  ItemPtr Get(const Test& test) const {
    if (!items || !test) return nullptr;
    for (const ItemPtr& item : *items) {
      if (test(*item)) return item;
    }
    return nullptr;
  }
  ItemPtr operator[](int16_t id) const { return Get(id); }
  ItemPtr operator[](std::string_view key) const { return Get(key); }
  ItemPtr operator[](const Test& test) const { return Get(test); }

  bool TryGet(int16_t id, ItemPtr& item) const { return Found(Get(id), item); }
  bool TryGet(std::string_view key, ItemPtr& item) const { return Found(Get(key), item); }
  bool TryGet(const Test& test, ItemPtr& item) const { return Found(Get(test), item); }

  // Back to the state before Init (tests, a new run).
  void Reset() { items.reset(); }

 private:
  struct Block {
    ItemListArena lists;  // outlives the items, which view their lists in it
    std::unique_ptr<T[]> items;
  };

  static bool Found(ItemPtr found, ItemPtr& item) {
    item = std::move(found);
    return item != nullptr;
  }

  std::string_view tableName;
  std::shared_ptr<const std::vector<ItemPtr>> items;
};

}  // namespace Data::Core
