#pragma once
// Where the armor stats hand the worn set to the armor perks: the perk side registers the
// handler that disarms every armor perk and arms those of the set (ArmorSet's active perk
// sets, in their order). Without a handler no armor perk is armed. Main thread only.
#include <functional>

#include "core/CoreReset.h"

class ArmorSet;

class ArmorPerkArming {
 public:
  using Handler = std::function<void(const ArmorSet& set)>;

  static void SetHandler(Handler handler) { handler_ = std::move(handler); }
  static void Rearm(const ArmorSet& set) {
    if (handler_) handler_(set);
  }

  static void ResetForTests() { handler_ = nullptr; }
  static inline const bool registered = CoreReset::Register(&ResetForTests);

 private:
  static inline Handler handler_;
};
