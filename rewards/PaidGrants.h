#pragma once
// The goods of a paid purchase (a bank pack, an offer bought with real money) must reach the
// player even when the grant cannot be made at once (no network): each prize that could not
// be granted is kept in the protected local store ("PaidGrantsPending") and tried again at
// every garage load until it is granted. Main thread only.
#include <vector>

#include "rewards/CurrencyLogCategory.h"
#include "rewards/Prize.h"

class PaidGrants {
 public:
  static constexpr const char* PrefsKey = "PaidGrantsPending";

  // Grants the prizes; the ones refused are kept for later. True when all went through.
  static bool Grant(const std::vector<Prize>& prizes, CurrencyLogCategory log);
  // Tries the kept ones again; those granted leave the list.
  static void Retry();
  static std::vector<Prize> Pending();
};
