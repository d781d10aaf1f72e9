#pragma once
// Opens addresses in the system's browser or store: keeps the addresses opened, in order.
// Only http and https addresses open (handed over as one argument, never through a shell);
// anything else is refused and logged. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  // False when the address was refused.
  static bool Open(std::string_view url);
  // An http or https address with a host part and no blank or control character.
  static bool IsWebAddress(std::string_view url);
  static const std::vector<std::string>& Opened();
  static void Reset();
};

}  // namespace platform
