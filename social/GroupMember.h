#pragma once
// One member of a party as every member's client holds it, and its JSON record: "userId",
// "nickName", "skin", "armorSet", "state", "rating", "level", "suitId" in this order. A
// record from another client is checked: the user id is a positive 64-bit number, the numbers
// are 32-bit, the skin names a skin ("skin" and 1-4 digits, or a custom skin's picture within
// its size cap; anything else reads as no skin).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/JsonValue.h"

class GroupMember {
 public:
  enum class State : int32_t { SOLO = 0, GROUP_LEADER = 1, GROUP_MEMBER = 2 };

  std::string userId;
  std::string nickName;
  std::string skin;
  platform::JsonValue armorSet = platform::JsonValue::Object{};
  State state = State::SOLO;
  int32_t rating = 0;
  int32_t level = 0;
  int32_t suitId = 0;

  platform::JsonValue ToJsonValue() const;
  std::string ToJson() const;
  static std::optional<GroupMember> FromJsonValue(const platform::JsonValue& json);
  static std::optional<GroupMember> FromJson(std::string_view text);
  static const char* StateName(State state);
};

// The party: user id -> member, in the order the members came in (the order the party view
// draws them in). On the wire a JSON object keyed by user id.
using GroupMembers = std::vector<std::pair<std::string, GroupMember>>;

namespace GroupJson {
std::string Write(const GroupMembers& members);
// An empty party for a text that does not read; entries that do not read (or whose key is not
// their own user id) are left out.
GroupMembers Read(std::string_view text);
}  // namespace GroupJson
