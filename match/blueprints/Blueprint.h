#pragma once
// A pack of prints of one rank, as prize cells show it.
#include <cstdint>
#include <string>

class Blueprint {
 public:
  int32_t rank = 0;  // 0..4
  int32_t count = 0;

  // The resource path of the pack's icon: the colour of rank + 1.
  std::string GetTexture() const;
  // The localized "print" word followed directly by rank + 1.
  std::string GetLocalizedTitle() const;
};
