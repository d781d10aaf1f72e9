#pragma once
// Perks: the special abilities weapons and armor sets bring into a match. This is what every
// perk shares: its kind, its item record ("ItemPerk_" + the number: "Value", "ExtraValue",
// "Time"), the 0.5 s update task while armed, one delayed action at a time, and the texts and
// icon the shop shows. One shared instance per kind lives in PerkList for the whole run; the
// tasks run on the persistent host (DateManager) and hold the perk weakly, so that they end
// quietly if the perk is gone. Perks act only for the own player. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/task/TaskHandle.h"
#include "platform/task/Waits.h"

namespace platform {
class Task;
}

class Perk : public std::enable_shared_from_this<Perk> {
 public:
  // Gun perks take 1 to 20, armor perks 100 to 112. The game data names a perk by its
  // number; a perk's own record is "ItemPerk_" + the number.
  enum class Type : int16_t {
    None = 0,
    Collector = 1,
    Poison = 2,
    Burner = 3,
    Sprinter = 4,
    SmartReload = 5,
    Survivor = 6,
    RiseReload = 7,
    ExplosionAmmo = 8,
    Rage = 9,
    Camper = 10,
    Marksman = 11,
    LastBullet = 12,
    Trickster = 13,
    SaveBullet = 14,
    Berserk = 15,
    TasteVictory = 16,
    Hunter = 17,
    SurpriseAmmo = 18,
    ReserveAmmo = 19,
    Vampire = 20,
    Regeneration = 100,
    BattlePatches = 101,
    SurpriseArmor = 102,
    VulkanEdge = 103,
    Pyrotech = 104,
    FastOrDead = 105,
    Healer = 106,
    ForTheArmor = 107,
    Ricochet = 108,
    DareDevil = 109,
    FastEye = 110,
    Kleptoman = 111,
    Grenader = 112,
  };

  static constexpr float UPDATE_TIME = 0.5f;

  Perk() = default;
  Perk(const Perk&) = delete;
  Perk& operator=(const Perk&) = delete;
  virtual ~Perk() = default;

  virtual Type type() const { return Type::None; }
  // The folder prefix of the icon.
  virtual std::string iconPath() const { return {}; }
  virtual void OnArmed();
  virtual void OnDisarmed();
  // Every 0.5 s of game time while armed.
  virtual void OnUpdate() {}

  // "ItemPerk_" + the number.
  std::string ItemKey() const;
  float Value() const;
  float ExtraValue() const;
  float TimeInSeconds() const;
  // The icon's texture name: iconPath + the number.
  std::string Icon() const;
  std::string GetLocalizedTitle() const;
  std::string GetLocalizedDescription() const;
  // The enumeration name of a kind ("Vampire"); empty for a number that is no kind.
  static std::string TypeName(Type kind);

  // Runs the action once after TimeInSeconds of real time; an action still pending is
  // dropped, so a new trigger restarts the whole window.
  void DoAfterTime(std::function<void()> action);
  bool IsUpdating() const { return _updateRoutine.IsRunning(); }

  // The perks' chance draws: uniform in [0, 1]; seeded for tests.
  static float Random01();
  static void SeedRandom(uint32_t seed);

 private:
  static platform::Task UpdateRoutine(std::weak_ptr<Perk> self);
  static platform::Task DoAfterTimeRoutine(std::weak_ptr<Perk> self, float seconds, std::function<void()> action);

  const platform::WaitForSeconds _updatePeriod{UPDATE_TIME};
  platform::TaskHandle _updateRoutine;
  platform::TaskHandle _doAfterTimeRoutine;
};
