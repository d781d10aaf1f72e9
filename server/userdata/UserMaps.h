#pragma once
// The one map the player has built: its JSON text as the server stores it and its parsed
// form, loaded at every user-data load (GetUserMaps), replaced by the builder when the player
// saves (UpdateMapData); and its preview picture, kept in protected local storage under
// "BuildedMapPreview_<slot>" as a base64 PNG. Slots are numbered from 1; a slot outside the
// store reads as empty and is never written. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Png.h"
#include "platform/task/Task.h"
#include "server/library/BuildedMapData.h"

namespace DataTransfer {

class UserMaps {
 public:
  UserMaps() = delete;

  using MapPtr = std::shared_ptr<const Vantor::Legacy::DidArere::BuildedMapData>;

  static constexpr int USER_MAPS_COUNT = 1;
  static constexpr const char* PreviewKeyPrefix = "BuildedMapPreview_";
  static constexpr int PreviewSize = 256;  // the black picture shown while none is stored

  // Loads the player's map from the server into a fresh store; a transport failure or a reply
  // without a value leaves the slot empty. Ends when the request has completed.
  static platform::Task GetUserMaps();
  // Makes a fresh store of the given text and map (the map only when the text is present).
  static void GetUserMaps(std::optional<std::string> json, const Vantor::Legacy::DidArere::BuildedMapData& map);

  // None before the first load and for an empty slot.
  static MapPtr GetMapData(int slot);
  static std::optional<std::string> GetMapRawData(int slot);
  // Stores a map the builder has just saved, with its preview. Before any load it starts a
  // load on the date manager instead and keeps nothing of the given map.
  static void UpdateMapData(int slot, const Vantor::Legacy::DidArere::BuildedMapData& map,
                            const platform::RgbaImage& preview);
  // The stored preview, or a plain black picture when none is stored.
  static platform::RgbaImage GetMapPreview(int slot);

  static void ResetForTests();

 private:
  // The store index of a slot, when the store exists and holds it.
  static std::optional<size_t> Index(int slot);
  static void MakeStore();

  static inline std::optional<std::vector<MapPtr>> buildedDataMaps;
  static inline std::vector<std::optional<std::string>> rawMaps;
};

}  // namespace DataTransfer
