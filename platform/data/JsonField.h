#pragma once
#include <string_view>

namespace platform {

// One member of a JSON record: its name in JSON and the data member it maps to. A record
// lists its members once, in declaration order, and that list serves reading and writing:
//
//   struct Prize {
//     int type = 0;
//     std::string key;
//     int count = 0;
//     static constexpr auto JsonFields() {
//       return std::tuple{JsonField("type", &Prize::type), JsonField("key", &Prize::key),
//                         JsonField("count", &Prize::count)};
//     }
//   };
//
// Members that must not travel are simply not listed. A derived record starts its list with
// the base's: std::tuple_cat(Base::JsonFields(), std::tuple{...}).
template <typename Owner, typename Member>
struct JsonField {
  using OwnerType = Owner;
  using MemberType = Member;

  constexpr JsonField(std::string_view name, Member Owner::*member) : name(name), member(member) {}

  std::string_view name;
  Member Owner::*member;
};

template <typename T>
concept JsonRecord = requires { T::JsonFields(); };

}  // namespace platform
