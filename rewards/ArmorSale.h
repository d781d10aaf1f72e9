#pragma once
// Rents of armor pieces. Least form until rents are built: the rents are a list the rent
// code (and tests) fill; an active rent that is equipped puts its piece over the piece of
// its slot in the set in play.
#include <vector>

#include "rewards/Sale.h"

class ArmorSet;

class ArmorSale {
 public:
  static inline std::vector<Sale> rents;

  static std::vector<Sale> GetAllActiveAndEquipped();
  // A copy of `set` with each equipped rent's piece (a main-catalog key) in its slot; a key
  // the catalog lacks changes nothing.
  static ArmorSet GetCurrentSet(const ArmorSet& set);

  static void ResetForTests() { rents.clear(); }
};
