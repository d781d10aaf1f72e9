/*
 * Writes a chat record as JSON, reads one back with checks, and builds its coloured display text.
 * ToJson and FromJson each list the numbers as pairs of key and field, so a new number has to go
 * into both lists.
 */
#include "social/MessageData.h"

#include "platform/data/JsonValue.h"
#include "platform/data/JsonWriter.h"
#include "social/ChatCustomization.h"

#include <cstdint>
#include <utility>

std::string MessageData::ToJson() const {
  platform::JsonWriter out;
  out.BeginObject();
  out.Key("userNickName");
  out.String(userNickName);
  out.Key("message");
  out.String(message);
  for (auto [key, value] : {std::pair{"vipLevel", vipLevel}, std::pair{"type", type}, std::pair{"userLevel", userLevel},
                            std::pair{"userColorID", userColorID}, std::pair{"userGame", userGame}}) {
    out.Key(key);
    out.Int(value);
  }
  out.EndObject();
  return out.Take();
}

std::optional<MessageData> MessageData::FromJson(std::string_view text) {
  auto parsed = platform::JsonValue::Parse(text);
  if (!parsed || !parsed.Value().IsObject()) return std::nullopt;
  const platform::JsonValue& json = parsed.Value();
  MessageData data;
  const std::string* name = json["userNickName"].GetString();
  const std::string* message = json["message"].GetString();
  // Both texts must be present, though either may be empty.
  if (!name || !message) return std::nullopt;
  data.userNickName = *name;
  data.message = *message;
  for (auto [key, field] : {std::pair{"vipLevel", &data.vipLevel}, std::pair{"type", &data.type},
                            std::pair{"userLevel", &data.userLevel}, std::pair{"userColorID", &data.userColorID},
                            std::pair{"userGame", &data.userGame}}) {
    const platform::JsonValue& value = json[key];
    // A missing or null number keeps 0, but one outside 32 bits, such as 4294967296, rejects the
    // record. The type is held to no narrower range, so TypeOf can give a value without an
    // enumerator.
    if (value.IsNull()) continue;
    auto number = value.GetInt64();
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
    *field = static_cast<int32_t>(*number);
  }
  return data;
}

std::string MessageData::GetFormattedNickname() const {
  return ChatCustomization::GetColorText(userColorID, ChatCustomization::TextPlace::NickName, vipLevel > 3) + userNickName + ": ";
}

std::string MessageData::GetFormattedMessage() const {
  // The VIP flag is false here, so a level above 3 changes the colour of the name but not of the
  // message.
  return GetFormattedNickname() + ChatCustomization::GetColorText(userColorID, ChatCustomization::TextPlace::TextMessage, false) + message;
}
