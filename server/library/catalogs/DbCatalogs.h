#pragma once
// The store behind DbCatalog: catalog name to the ordered list of its entries, empty until
// the catalogs are built.
#include <map>
#include <string>

#include "server/library/catalogs/DbCatalog.h"

namespace Vantor::Legacy::Catalogs {

class DbCatalogs {
 public:
  DbCatalogs() = delete;

  static constexpr const char* WEAPON_CATALOG_NAME = "Weapons";

  static std::map<std::string, DbCatalog::List, std::less<>>& Catalogs() { return catalogs; }
  static void ResetForTests() { catalogs.clear(); }

 private:
  static inline std::map<std::string, DbCatalog::List, std::less<>> catalogs;
};

}  // namespace Vantor::Legacy::Catalogs
