#pragma once
// A row that is told apart by a 64-bit id of its own.
#include <cstdint>

namespace Vantor::Common {

class IUniqueItem {
 public:
  virtual ~IUniqueItem() = default;
  virtual int64_t UniqueId() const = 0;
};

}  // namespace Vantor::Common
