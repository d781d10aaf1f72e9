#pragma once
// The server library's settings record. Only the game server's address is held so far; the
// rest of the record comes with the library.
#include <string>
#include <string_view>

namespace DAL {

class Settings {
 public:
  // The base address of every server call, ending in "/". A blank address is logged and
  // read as "".
  static std::string WebHost();
  // A blank address is logged and refused: the old one stays.
  static void SetWebHost(std::string_view host);

  static void ResetForTests();
};

}  // namespace DAL
