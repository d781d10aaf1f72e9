#pragma once
// The fixed tables that translate the legacy operations' small item ids into the client's
// item keys and back, for weapons, consumables, skins and armor pieces. Built once in memory
// by the catalog start-up step; they never come from the server or the game data, and stay
// constant afterwards. Lookups are linear; a catalog name that is not one of the four and id
// text that does not parse are logged through the server library's logger and give none.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/data/JsonField.h"

namespace Vantor::Legacy::Catalogs {

class Weapon;

class DbCatalog {
 public:
  using Entry = std::shared_ptr<const DbCatalog>;
  using List = std::vector<Entry>;

  DbCatalog() = default;
  DbCatalog(int32_t id, std::string name) : Id(id), Name(std::move(name)) {}
  virtual ~DbCatalog() = default;

  int32_t Id = 0;
  std::string Name;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Id", &DbCatalog::Id), platform::JsonField("Name", &DbCatalog::Name)};
  }

  // Builds the four catalogs; a second call keeps the first build (logged).
  static void InitCatalogs();
  // Null for an unknown catalog name.
  static const List* GetCatalog(std::string_view catalogName);
  static Entry GetById(std::string_view catalogName, int32_t id);
  // The text parsed as a 32-bit integer first ("07" is 7).
  static Entry GetById(std::string_view catalogName, std::string_view id);
  // Letter case counts.
  static Entry GetByName(std::string_view catalogName, std::string_view name);
  static std::shared_ptr<const Weapon> GetWeaponByName(std::string_view gunId);

  // The entry as its kind, or none when it is of another kind.
  template <typename TKind>
  static std::shared_ptr<const TKind> As(const Entry& entry) {
    return std::dynamic_pointer_cast<const TKind>(entry);
  }
};

}  // namespace Vantor::Legacy::Catalogs
