#pragma once
// The JSON record of every chat message, public or private: its seven members in this order,
// numbers as JSON numbers. Received records are checked: a record that does not read, or whose
// numbers are out of range, is no record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class MessageData {
 public:
  enum class Type : int32_t {
    MESSAGE = 0,
    BAN = 1,
    INVITE_FRIEND = 2,
    ACCEPT_FRIEND = 3,
    DELETE_FRIEND = 4,
    INVITE_TO_GROUP = 5,
    ACCEPT_GROUP = 6,
    DELETE_GROUP_MEMBER = 7,
    START_GROUP_GAME = 8,
    ALREADY_IN_GROUP = 9,
    LEADER_GOES_GARAGE = 10,
    UPDATE_GROUP = 11,
    DECLINE_GROUP = 12,
    STICKER = 13,
  };
  static constexpr int32_t LastType = 13;
  // Names and texts from other players are cut to this many characters for display.
  static constexpr size_t MaxShownLength = 150;

  std::string userNickName;
  std::string message;
  int32_t vipLevel = 0;
  int32_t type = 0;
  int32_t userLevel = 0;
  int32_t userColorID = 0;
  int32_t userGame = 0;

  Type TypeOf() const { return static_cast<Type>(type); }

  // The nickname and the line in the sender's chosen colours (a VIP sender's name in gold).
  std::string GetFormattedNickname() const;
  std::string GetFormattedMessage() const;

  std::string ToJson() const;
  // Nothing when the text is not such a record.
  static std::optional<MessageData> FromJson(std::string_view text);
};
