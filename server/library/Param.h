#pragma once
// Which standard form fields the request pipeline adds to a request's form.
#include <cstdint>

namespace Vantor::Common::Requests {

enum class Param : uint32_t {
  None = 0,
  Token = 1,
  UserId = 2,
  Data = 4,
};

constexpr Param operator|(Param a, Param b) { return Param(uint32_t(a) | uint32_t(b)); }
constexpr Param operator&(Param a, Param b) { return Param(uint32_t(a) & uint32_t(b)); }
constexpr bool HasParam(Param flags, Param flag) { return (flags & flag) == flag && flag != Param::None; }

// The same three values as plain numbers, for code that combines them as integers.
struct ParamConstans {
  static constexpr uint32_t Token = 1;
  static constexpr uint32_t UserId = 2;
  static constexpr uint32_t Data = 4;
};

}  // namespace Vantor::Common::Requests
