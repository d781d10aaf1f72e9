#pragma once
// The gold and experience booster: a start time and a length in minutes kept in the protected
// store ("BoosterOfVorpity", JSON), so that it survives restarts, and the configured extra gold
// and experience it carries while it lasts. The date manager owns the one instance and starts it
// at the first garage load. Nothing in the game starts a booster yet (ActivateBooster).
#include <cstdint>

#include "core/DateTime.h"
#include "core/EventHandler.h"

class QuelBaff {
 public:
  static constexpr const char* PrefsKey = "BoosterOfVorpity";
  // Raised when the state is loaded, started or ends.
  static inline EventHandler<> onQuelBaffUpdate;

  // Loads the saved state and the amounts and sets the end deadline; once per run.
  void Init();
  void LoadData();
  void LoadConfig();
  void StartTimer();
  void ActivateBooster(float minutes);
  void SaveData() const;
  bool IsInitialized() const { return initialized; }

  // The end has not passed yet (at the exact end it still counts).
  bool Activ() const;
  int32_t BoosterGold() const { return Activ() ? additionalGold : 0; }
  int32_t BoosterExp() const { return Activ() ? additionalExp : 0; }
  const DateTime& TimeEnd() const { return _timeEnd; }

  static void ResetForTests() { onQuelBaffUpdate.Reset(); }

 private:
  DateTime _timeStart;
  DateTime _timeEnd;  // the zero date until a state is loaded: not active
  float _length = 0;
  int32_t additionalGold = 0;
  int32_t additionalExp = 0;
  bool initialized = false;
};
