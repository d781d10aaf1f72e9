#pragma once
// The networked scene objects under shared ids. Least form until they are built: the loot
// pack entry that travels as a custom realtime value type (code 110), with its wire form.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class SceneObjectInstantiater {
 public:
  static constexpr uint8_t DataForRPCTypeCode = 110;

  enum class TYPEOBJECT : int32_t {
    BUILD = -2,
    RESOURCE_CONTAINER = -1,
    ARMOR = 0,
    GUNS = 1,
    CONSUMBLES = 2,
    RESOURCE_PICKUPS = 3,
  };

  // One loot-pack entry.
  struct DataForRPC {
    int16_t IndxOfPlace = 0;
    int16_t objID = 0;
    int32_t ID = 0;
    int16_t type = 0;

    bool operator==(const DataForRPC&) const = default;
  };

  // Ten bytes, each number big-endian: place, element, id, kind.
  static std::vector<uint8_t> Serialize(const DataForRPC& data);
  // Nothing unless the buffer is exactly ten bytes.
  static std::optional<DataForRPC> Deserialize(std::span<const uint8_t> bytes);
};
