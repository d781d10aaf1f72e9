#pragma once
#include <cstdint>
#include <string_view>

#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/userdata/catalog/LevelParameter.h"
#include "server/storage.h"

namespace Data::Items::Weapons {

// What main-game and battle-royale guns share: per-level shooting figures and the range.
// Levels outside a list read its nearest end.
class WeaponItem : public Core::Item {
 public:
  // Damage per second: the whole part of Damage / Rapid at that level.
  int32_t GetDps(int32_t level) const;
  // Shots per second: 1 / Rapid.
  float GetRealRapid(int32_t level) const;
  // The power rating: the whole part of Damage / Rapid / 3.
  int32_t GetPower(int32_t level) const;

  Parameters::LevelParameter<float> Damage{storage::GDE::DAMAGE};
  // Seconds between shots.
  Parameters::LevelParameter<float> Rapid{storage::GDE::RAPID};
  Parameters::LevelParameter<int32_t> AmmoInClip{storage::GDE::AMMO_CLIP};
  Parameters::LevelParameter<int32_t> AmmoAtStart{storage::GDE::AMMO_AT_START};
  Parameters::LevelParameter<int32_t> AmmoMax{storage::GDE::AMMO_MAX};
  Parameters::LevelParameter<float> Spread{storage::GDE::SPREAD};
  Parameters::LevelParameter<float> SpreadInScope{storage::GDE::SPREAD_IN_SCOPE};
  Parameters::AloneParameter<float> Distance{storage::GDE::DISTANCE};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Weapons
