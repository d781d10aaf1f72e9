#pragma once
// One rent of an item.
#include <string>

#include "core/DateTime.h"

class Sale {
 public:
  std::string itemId;  // the rented item's key
  DateTime endDate;
  DateTime rentEndDate;
  bool equipped = false;
};
