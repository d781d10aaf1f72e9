/*
 * Turns party members into JSON text and reads them back from what other clients send. A single
 * member (FromJson) and a whole party (GroupJson::Read) both go through FromJsonValue, so they
 * pass the same checks. A bad user id, state or number rejects the record, while a bad name, skin
 * or armour set only leaves that field at its default.
 */
#include "social/GroupMember.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "server/userdata/CustomSkinPicture.h"

namespace {

bool IsUserId(std::string_view text) {
  int64_t id = 0;
  // from_chars takes no leading space or plus sign, and the end test refuses anything left over,
  // so "12a" and "+5" fail, as does a number past 64 bits.
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  return !text.empty() && failure == std::errc() && end == text.data() + text.size() && id > 0;
}

// "skin" and 1-4 digits, or a custom skin's picture text within its cap.
bool IsSkinName(std::string_view skin) {
  // The two forms cannot overlap: a named skin has 5 to 8 characters, a picture text at least 9.
  if (skin.starts_with("skin") && skin.size() >= 5 && skin.size() <= 8) {
    return std::all_of(skin.begin() + 4, skin.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return skin.size() > 8 && skin.size() <= CustomSkinPicture::MaxTextBytes;
}

std::optional<int32_t> Int32(const platform::JsonValue& value) {
  auto number = value.GetInt64();
  // The range is tested before the cast, which would otherwise wrap: 4294967297 would come out as
  // 1.
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*number);
}

}  // namespace

const char* GroupMember::StateName(State state) {
  switch (state) {
    case State::SOLO: return "SOLO";
    case State::GROUP_LEADER: return "GROUP_LEADER";
    case State::GROUP_MEMBER: return "GROUP_MEMBER";
  }
  return "?";
}

platform::JsonValue GroupMember::ToJsonValue() const {
  return platform::JsonValue::Object{{"userId", userId},
                                     {"nickName", nickName},
                                     {"skin", skin},
                                     {"armorSet", armorSet},
                                     {"state", static_cast<int32_t>(state)},
                                     {"rating", rating},
                                     {"level", level},
                                     {"suitId", suitId}};
}

std::string GroupMember::ToJson() const { return ToJsonValue().Dump(); }

std::optional<GroupMember> GroupMember::FromJsonValue(const platform::JsonValue& json) {
  if (!json.IsObject()) return std::nullopt;
  GroupMember member;
  const std::string* userId = json["userId"].GetString();
  if (!userId || !IsUserId(*userId)) return std::nullopt;
  member.userId = *userId;
  if (const std::string* name = json["nickName"].GetString()) member.nickName = *name;
  if (const std::string* skin = json["skin"].GetString(); skin && IsSkinName(*skin)) member.skin = *skin;
  if (json["armorSet"].IsObject()) member.armorSet = json["armorSet"];
  const auto state = Int32(json["state"]);
  // The state is required, unlike the numbers below, and is held to 0..2 before the cast, so it is
  // one of the three enumerators.
  if (!state || *state < 0 || *state > 2) return std::nullopt;
  member.state = static_cast<State>(*state);
  for (auto [key, field] : {std::pair{"rating", &member.rating}, std::pair{"level", &member.level},
                            std::pair{"suitId", &member.suitId}}) {
    // A missing or null number keeps its default of 0; one that is present but not 32-bit drops
    // the whole record.
    if (json[key].IsNull()) continue;
    const auto value = Int32(json[key]);
    if (!value) return std::nullopt;
    *field = *value;
  }
  return member;
}

std::optional<GroupMember> GroupMember::FromJson(std::string_view text) {
  auto parsed = platform::JsonValue::Parse(text);
  if (!parsed) return std::nullopt;
  return FromJsonValue(parsed.Value());
}

namespace GroupJson {

std::string Write(const GroupMembers& members) {
  platform::JsonValue::Object object;
  for (const auto& [id, member] : members) object.emplace_back(id, member.ToJsonValue());
  return platform::JsonValue(std::move(object)).Dump();
}

GroupMembers Read(std::string_view text) {
  GroupMembers members;
  auto parsed = platform::JsonValue::Parse(text);
  if (!parsed || !parsed.Value().IsObject()) return members;
  for (const auto& entry : *parsed.Value().GetObject()) {
    const std::string& id = entry.first;
    auto member = GroupMember::FromJsonValue(entry.second);
    // A bad entry costs only itself, the rest of the party is still read.
    if (!member || member->userId != id) continue;
    // When a user id comes twice the first entry stays, so the list holds one member per id
    // although it is a vector and not a map.
    const bool seen = std::any_of(members.begin(), members.end(), [&](const auto& known) { return known.first == id; });
    if (!seen) members.emplace_back(id, std::move(*member));
  }
  return members;
}

}  // namespace GroupJson
