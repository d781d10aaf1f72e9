#pragma once
// Where the armor stats hand the worn set to the armor perks: every armor perk is disarmed
// and those of the set's active perk sets armed, in their order, each with the strength of
// its half or full set bonus. A test may put its own handler in place. Main thread only.
#include <functional>

class ArmorSet;

class ArmorPerkArming {
 public:
  using Handler = std::function<void(const ArmorSet& set)>;

  static void SetHandler(Handler handler) { handler_ = std::move(handler); }
  static void Rearm(const ArmorSet& set);

  static void ResetForTests() { handler_ = nullptr; }

 private:
  static inline Handler handler_;
};
