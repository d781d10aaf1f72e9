#pragma once
// The map of the current match: its key (also its scene name; "Builder" for a user-built
// map), whether it is user-built, and the built map's content once it has been fetched.
#include <optional>
#include <string>

#include "server/library/BuildedMapData.h"

struct MapData {
  std::string MapScene;
  bool CustomMap = false;
  std::optional<Vantor::Legacy::DidArere::BuildedMapData> UserMapData;
};
