#pragma once
// The device settings the player changes (sound, controls, chat, effects quality): writes
// the defaults of a new player, picks the effects quality from the device's memory on the
// first run and records the screen size. Every key lives in the protected local store.
// The instance also carries developer tools for inspecting and resetting local storage,
// run by hand.
#include <string>
#include <vector>

#include "core/quality/QualityEffectsController.h"
#include "core/SingletonComponent.h"

class PrefsControl : public SingletonComponent<PrefsControl> {
 public:
  static void SetResolutionAndQuality();
  static void SetQuality();
  static void SetDefaultSettings();
  static void SetupGender();
  static void DeleteAll();

  // The level a device of that memory gets on its first run: memory / 970 on an iPhone,
  // memory / 1500 elsewhere, at most Hight (VeryHight is only ever chosen by the player).
  static QualityEffectsController::QualityLevel QualityForMemory(int systemMemoryMb, bool iPhone);

  // Developer tools.
  std::vector<std::string> prefsToDelete;
  std::vector<std::string> prefsToShowString;
  std::vector<std::string> prefsToShowInt;
  std::string prefsToSet;
  std::string prefsToSetData;

  void DeletePrefs() const;
  void PrintInfo() const;
  void SetPrefs() const;

 protected:
  void Awake() override;
};
