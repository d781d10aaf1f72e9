#pragma once
#include "server/library/catalogs/DbCatalog.h"

namespace Vantor::Legacy::Catalogs {

// An entry of the legacy catalog of its kind; it adds nothing to the entry.
class Consumable : public DbCatalog {
 public:
  using DbCatalog::DbCatalog;
};

}  // namespace Vantor::Legacy::Catalogs
