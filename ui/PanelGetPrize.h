#pragma once
// The panel that hands out prizes. Least form: showing it is recorded; an empty list shows
// nothing.
#include <vector>

#include "core/ServiceCallLog.h"
#include "rewards/Prize.h"

class PanelGetPrize {
 public:
  static void Show(const std::vector<Prize>& prizes) {
    if (prizes.empty()) return;
    ServiceCallLog::Record("PanelGetPrize.Show", prizes.size());
  }
};
