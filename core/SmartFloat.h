#pragma once
// A number made of a base value and named modifiers: (base + every summator) x every
// multiplier. The own player's speed and attack multipliers are built on it. A value type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SmartFloat {
 public:
  struct Mod {
    enum class Type : uint8_t { Summator = 1, Multiplier = 2 };
    std::string id;
    float value = 0.0f;
    Type type = Type::Summator;
  };

  explicit SmartFloat(float value = 0.0f) : baseValue(value) {}

  float baseValue;

  float Value() const;
  float GetDifference() const { return Value() - baseValue; }

  void SetSummator(std::string_view id, float value) { SetMod(Mod::Type::Summator, id, value); }
  void SetMultiplier(std::string_view id, float value) { SetMod(Mod::Type::Multiplier, id, value); }
  // An existing id takes the new value and keeps its first type; a new id is appended.
  // The list stays sorted by type, so summators always come first.
  void SetMod(Mod::Type type, std::string_view id, float value);
  void RemoveMod(std::string_view id);
  // Every modifier whose id contains `part` anywhere.
  void RemoveModsContains(std::string_view part);
  void RemoveAllMods() { _mods.clear(); }

  const std::vector<Mod>& Mods() const { return _mods; }

 private:
  std::vector<Mod> _mods;
};
