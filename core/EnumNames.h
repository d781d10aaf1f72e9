#pragma once
// The names of an enumeration's values, read from the compiler, so that texts from the
// configuration and the game data turn into values (and values into their names) without a
// hand-written table per enumeration. Values from EnumRange<E>::min to ::max are looked at
// (-128..255 by default, cut to what the underlying type holds); specialise EnumRange for an
// enumeration with values outside it. For enumerations with a fixed underlying type (every
// `enum class`).
//
//   EnumNames<CurrencyType>::Name(CurrencyType::COINS)     -> "COINS"
//   EnumNames<CurrencyType>::Parse("coins", true)          -> CurrencyType::COINS
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

template <typename E>
struct EnumRange {
  static constexpr int64_t min = -128;
  static constexpr int64_t max = 255;
};

namespace enum_detail {

template <auto V>
constexpr std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

// "... [with auto V = Ns::Type::NAME; ...]" gives NAME; a value without a name prints as a
// cast "(Ns::Type)5" and gives the empty text.
template <auto V>
constexpr std::string_view NameOf() {
  constexpr std::string_view signature = Signature<V>();
  constexpr size_t start = signature.find("V = ") + 4;
  constexpr size_t end = signature.find_first_of(";]", start);
  constexpr std::string_view full = signature.substr(start, end - start);
  if constexpr (full.empty() || full.front() == '(' || (full.front() >= '0' && full.front() <= '9') ||
                full.front() == '-') {
    return {};
  } else {
    constexpr size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
  }
}

template <typename E>
constexpr int64_t First() {
  using U = std::underlying_type_t<E>;
  return std::max<int64_t>(EnumRange<E>::min, static_cast<int64_t>(std::numeric_limits<U>::min()));
}

template <typename E>
constexpr int64_t Last() {
  using U = std::underlying_type_t<E>;
  constexpr uint64_t top = static_cast<uint64_t>(std::numeric_limits<U>::max());
  return top > static_cast<uint64_t>(EnumRange<E>::max) ? EnumRange<E>::max : static_cast<int64_t>(top);
}

template <typename E>
struct Entry {
  std::string_view name;
  E value;
};

template <typename E, int64_t... I>
constexpr auto AllNames(std::integer_sequence<int64_t, I...>) {
  return std::array<std::string_view, sizeof...(I)>{NameOf<static_cast<E>(First<E>() + I)>()...};
}

template <typename E>
constexpr auto Entries() {
  constexpr auto names = AllNames<E>(std::make_integer_sequence<int64_t, Last<E>() - First<E>() + 1>{});
  constexpr size_t count = static_cast<size_t>(std::count_if(names.begin(), names.end(), [](auto n) { return !n.empty(); }));
  std::array<Entry<E>, count> entries{};
  size_t at = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty()) entries[at++] = {names[i], static_cast<E>(First<E>() + static_cast<int64_t>(i))};
  }
  return entries;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view TrimWhitespace(std::string_view text);
std::optional<int64_t> ParseWholeNumber(std::string_view text);

}  // namespace enum_detail

template <typename E>
  requires std::is_enum_v<E>
class EnumNames {
 public:
  // Every named value, in the order of their numbers.
  static constexpr auto entries = enum_detail::Entries<E>();

  // The value's name; empty for a number that names no value.
  static std::string_view Name(E value) {
    for (const auto& entry : entries) {
      if (entry.value == value) return entry.name;
    }
    return {};
  }

  // The name, or the number in decimal when the value has no name.
  static std::string ToString(E value) {
    auto name = Name(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
  }

  static bool IsDefined(E value) { return !Name(value).empty(); }

  // A value's name (surrounding blanks allowed), or a whole number that is one of the values.
  // Numbers that name no value are refused, so an outside text never yields a value that
  // code indexing by the enumeration does not expect.
  static std::optional<E> Parse(std::string_view text, bool ignoreCase) {
    text = enum_detail::TrimWhitespace(text);
    if (auto number = enum_detail::ParseWholeNumber(text)) {
      for (const auto& entry : entries) {
        if (static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(entry.value)) == *number) return entry.value;
      }
      return std::nullopt;
    }
    for (const auto& entry : entries) {
      if (ignoreCase ? enum_detail::EqualsIgnoreCase(entry.name, text) : entry.name == text) return entry.value;
    }
    return std::nullopt;
  }
};
