#pragma once
// Developer log lines: by category (only the games-service and analytics categories reach
// the log of a shipped build), under the game-wide debug flag, or always as a choice between
// two texts. Callers put their own prefixes and colour tags into the text. Main thread only.
//
//   DebugZK::Log(DebugZK::Type::ANALYTICS, "event sent");
//   DebugZK::Log("Debug: {} rooms", count);  // only with the debug flag
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

class DebugZK {
 public:
  enum class Type : int32_t {
    FRIENDS = 0,
    IAP = 1,
    GLOBAL_CHAT = 2,
    GOOGLE_PLAY = 3,
    BATTLE_ROYALE = 4,
    SCENE_OBJECT_INSTANT = 5,
    GAME_DATA = 6,
    NOTIFICATIONS = 7,
    OFFERS = 8,
    ANALYTICS = 9,
    ASSET_BUNDLES = 10,
    BATTLE_CHEST = 11,
    BLOCKS_CONTAINER = 12,
    INFO = 13,
  };

  DebugZK() = delete;

  // The categories that reach the log of a shipped build.
  static const std::vector<Type>& alwaysInBuild();

  // Outside the editor, written when the category is in alwaysInBuild; inGame and time are
  // not used.
  static void Log(Type category, std::string_view message, bool inGame = false, float time = 3.0f);
  static void LogError(Type category, std::string_view message, bool inGame = false, float time = 3.0f);

  // Only with the debug flag: written, then shown as a toast when inGame.
  static void Log(std::string_view message, bool inGame = false, float time = 3.0f);
  // The same as Log(message): a plain line, not an error.
  static void LogError(std::string_view message, bool inGame = false, float time = 3.0f);

  // Only with the debug flag: the text formatted with the values.
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static void Log(fmt::format_string<Args...> format, Args&&... values) {
    if (DebugEnabled()) WritePlain(fmt::format(format, std::forward<Args>(values)...));
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static void LogError(fmt::format_string<Args...> format, Args&&... values) {
    if (DebugEnabled()) WriteError(fmt::format(format, std::forward<Args>(values)...));
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static void LogWarning(fmt::format_string<Args...> format, Args&&... values) {
    if (DebugEnabled()) WriteWarning(fmt::format(format, std::forward<Args>(values)...));
  }

  // Shows the message for `time` seconds on the shared toast when inGame; else nothing.
  static void SendGlobalMessage(std::string_view message, bool inGame = false, float time = 3.0f);

  // Always writes first when result is true, else second.
  static void ResultLog(bool result, std::string_view first, std::string_view second);

  // startText followed by "<item>" for every item, only with the debug flag. A scene object
  // (anything with a Name() or a name) gives its name, anything else its text form; an
  // absent sequence writes nothing.
  template <typename Range>
  static void LogIList(const Range* items, std::string_view startText = {}, bool isError = false) {
    if (items == nullptr || !DebugEnabled()) return;
    std::string text(startText);
    for (const auto& item : *items) {
      text += '<';
      text += TextOf(item);
      text += '>';
    }
    isError ? WriteError(text) : WritePlain(text);
  }
  template <typename Range>
  static void LogIList(const Range& items, std::string_view startText = {}, bool isError = false) {
    LogIList(&items, startText, isError);
  }

  // The game-wide debug flag.
  static bool DebugEnabled();

 private:
  template <typename T>
  static std::string TextOf(const T& item) {
    if constexpr (requires { item->Name(); }) {
      return item ? std::string(item->Name()) : std::string();
    } else if constexpr (requires { item.Name(); }) {
      return std::string(item.Name());
    } else if constexpr (requires { item->name; }) {
      return item ? std::string(item->name) : std::string();
    } else if constexpr (std::is_enum_v<T>) {
      return fmt::format("{}", static_cast<std::underlying_type_t<T>>(item));
    } else {
      return fmt::format("{}", item);
    }
  }

  static void WritePlain(std::string_view text);
  static void WriteError(std::string_view text);
  static void WriteWarning(std::string_view text);
};
