#pragma once
// The language the server answers in (one byte on the wire, written as a number).
#include <cstdint>

namespace Vantor::Enums {

enum class Language : uint8_t {
  English = 1,
  Russian = 2,
  German = 3,
  Spanish = 4,
  Korean = 5,
  French = 6,
  Portuguese = 7,
  Japanese = 8,
  Italian = 9,
  Chinese = 10,
  Thai = 11,
  Arabic = 12,
};

}  // namespace Vantor::Enums
