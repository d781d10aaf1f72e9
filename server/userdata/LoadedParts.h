#pragma once
// Which parts of the user data hold the server's values. A part whose load failed keeps its
// defaults; a write that carries such a part whole (a balance, a whole inventory set) would
// overwrite the server's data with those defaults, so it is held back until the part has
// loaded. The part's loader marks StartLoad/FinishLoad; the part's writers go through
// WriteWhole. Main thread only; reset by CoreReset.
#include <cstddef>
#include <cstdint>
#include <functional>

enum class UserDataPart : uint8_t {
  Profile,
  Weapons,
  Armors,
  Consumables,
  UpgradePoints,
  SimpleSkins,
  CustomSkins,
  Suits,
  Emotions,
  BuildModules,
  BattleStatistic,  // the last: the count of parts follows from it
};

class LoadedParts {
 public:
  LoadedParts() = delete;

  // The part's load begins: from now its whole writes are held until it succeeds.
  static void StartLoad(UserDataPart part);
  // ok: the server's values are in memory. Otherwise the part stays unloaded (logged).
  static void FinishLoad(UserDataPart part, bool ok);
  // False before the first successful load and while a reload runs.
  static bool IsLoaded(UserDataPart part);

  // Runs `write` at once and returns true when the part has loaded; otherwise holds it back
  // (the newest held write of a part replaces the older one) and returns false. A successful
  // load drops the held write, logged: the loaded values replaced the ones it was made from.
  static bool WriteWhole(UserDataPart part, std::function<void()> write);
  static size_t HeldCount(UserDataPart part);

  static void ResetForTests();
};
