#pragma once
// The perk of an armor set: hooks driven by the own player's kills, damage taken and death
// while the worn set activates it, and the factor it applies to damage taken. The armor side
// says which perks the worn armor activates, and how strongly (the record's "Value" with the
// half set bonus, "ExtraValue" with the full one), through SetWornPerks at every
// recalculation: all armor perks are disarmed, then the worn ones armed in list order, each
// with a new uid (the suffix of the multiplier keys it sets). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "combat/Perk.h"

class VirtualPlayer;

class ArmorPerk : public Perk {
 public:
  // One perk the worn armor activates and its strength (GV, a percent).
  struct Worn {
    int perk = 0;  // the set's "Perk" number
    float value = 0.0f;
    bool full = false;  // the set gives its full bonus
  };

  std::string uid;

  std::string iconPath() const override { return "PerkIcons/icon_effects_armor_"; }
  void OnArmed() override;
  void OnDisarmed() override;

  virtual void OnGetDamage(float /*damage*/) {}
  virtual void OnPlayerDeath() {}
  // The factor on damage taken from that weapon.
  virtual float GetDamageCoef(const std::string& /*weapon*/) { return 1.0f; }
  virtual void OnKill() {}

  // The kill filter: the own player's kill, whatever the weapon.
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weaponName);

  // This perk's strength from the worn armor: 0 when it is not active. A perk of two worn
  // sets takes the full bonus's strength when either set gives it.
  float GetValue() const;
  std::string GetLocalizedPower() const;

  // The strength a record gives with the half or the full set bonus, for the armor side.
  static float ValueFor(int perk, bool fullBonus);
  // Disarms every armor perk, keeps the list and arms the active ones in its order. Numbers
  // that are no armor perk are left out (logged).
  static void SetWornPerks(const std::vector<Worn>& worn);
  static void DisarmAll();
  // The active armor perks in list order.
  static std::vector<std::shared_ptr<ArmorPerk>> GetActivePerks();
  // The product of every active perk's damage factor for the weapon; 1 with none.
  static float GetFullDamageCoef(const std::string& weapon);
  // The shared perk an armor set's record names ("Perk"), or a new plain one.
  static std::shared_ptr<ArmorPerk> GetBySetName(const std::string& SetName);

  // The first active perk of class T, or null.
  template <typename T>
  static std::shared_ptr<T> GetActivePerk() {
    for (const auto& perk : GetActivePerks()) {
      if (auto found = std::dynamic_pointer_cast<T>(perk)) return found;
    }
    return nullptr;
  }
  // The product of a value-only coefficient over every active perk of class T; 1 with none.
  template <typename T>
  static float ActiveCoef(float (T::*coef)() const) {
    float product = 1.0f;
    for (const auto& perk : GetActivePerks()) {
      if (auto found = std::dynamic_pointer_cast<T>(perk)) product *= ((*found).*coef)();
    }
    return product;
  }

  static void ResetForTests();

 private:
  struct Active {
    std::shared_ptr<ArmorPerk> perk;
    float value = 0.0f;
    bool full = false;
  };
  static inline std::vector<Active> _worn;
};
