#pragma once
// The equipped armor pieces of the main modes as the game server keeps them
// ("api/Legacy/Armors/Used/Get" and "Set"): at most one main-catalog piece per slot. Empty
// until LoadData ran in the account load; every full change is sent at once, without
// waiting for the reply. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/ArmorSlotType.h"
#include "core/Singleton.h"
#include "platform/task/Task.h"

class ArmorSet;

namespace Data::Items::Armors {
class ArmorZKItem;
}

class ArmorData : public Singleton<ArmorData> {
 public:
  using Piece = std::shared_ptr<const Data::Items::Armors::ArmorZKItem>;

  static ArmorData& Instance() { return Singleton::Instance(); }

  // Records the four slots, then sends the record.
  void UseArmorSet(const std::string& nameHead, const std::string& nameBody, const std::string& nameArms,
                   const std::string& nameLegs);
  // Records the main-catalog piece of that set and slot ("None", or a set without such a
  // piece, empties the slot). Sends nothing.
  void Use(const std::string& setName, ArmorSlotType slot);
  void SaveData();
  bool TryGetUsed(ArmorSlotType slotType, Piece& usedArmor) const;
  ArmorSet GetUsedSet() const;
  std::string GetSetName(ArmorSlotType slot) const;
  std::optional<int16_t> GetId(ArmorSlotType slot) const;
  // Records the main-catalog piece with that numeric id, when there is one.
  void UseExistsArmorPart(std::optional<int16_t> id);
  // Reads the record from the server; a failed read leaves it as it was.
  platform::Task LoadData();
  // Grants a piece not yet owned (equipping it) and advances the BuyArmor task by its
  // "LevelToOpen"; nothing for an owned piece.
  static void Buy(const std::string& name);

 private:
  std::vector<Piece> _used;
};
