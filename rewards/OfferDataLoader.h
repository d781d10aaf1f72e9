#pragma once
// The player's offer records on the game server: when each offer was first found active, when
// its window ends, whether it was bought. Loaded once at start-up; every registration and
// purchase writes the whole list back. Main thread only; reset by CoreReset.
#include <cstdint>
#include <vector>

#include "core/DateTime.h"
#include "platform/task/Task.h"

class Offer;

class OfferDataLoader {
 public:
  struct UserOffer {
    uint8_t Id = 0;     // the Offer::Type
    uint8_t State = 0;  // the Offer::State
    DateTime Start;
    DateTime End;
  };

  static inline std::vector<UserOffer> UserData;

  // The first record of that kind, or none.
  static UserOffer* Find(uint8_t id);
  // A reply with a list replaces UserData; anything else leaves it as it was.
  static platform::Task LoadData();
  // Makes sure the offer has a record, then writes all records (a queued write).
  static void SaveData(const Offer& offer);

  static void ResetForTests() { UserData.clear(); }
};
