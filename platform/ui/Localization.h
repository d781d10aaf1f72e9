#pragma once
// The localisation table: texts by key, one column per language, read from the toolkit's
// CSV ("KEY,English,Russian,..." then one row per key). The texts come from the load
// function when one is installed, else from the built-in texts the game registers. The
// table loads lazily on its first lookup and again after the loaded flag is cleared.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextFormat.h"

namespace platform {

class Localization {
 public:
  // The bytes of the localisation file; nothing when it cannot be read.
  using LoadFunction = std::function<std::optional<std::vector<uint8_t>>()>;

  // An empty function removes the installed one: the table falls back to the built-in texts.
  static void SetLoadFunction(LoadFunction function);
  static bool HasLoadFunction();
  static bool IsLoaded();
  // Clearing the flag makes the next lookup load again with the current function.
  static void SetLoaded(bool loaded);

  // Built-in texts in the same CSV form; later registrations add keys and languages and
  // replace texts of keys already known. A bad text is logged and changes nothing.
  static bool RegisterBuiltIn(std::string_view csv);

  // The language in use: the one set, else the first of the table. Setting another name
  // raises the onLocalize notification; a language the table lacks reads its first column.
  static std::string Language();
  static void SetLanguage(std::string_view language);
  static std::vector<std::string> KnownLanguages();

  // The text of the key in the current language (the first language's text when that
  // cell is empty); the key itself when the key is missing.
  static std::string Get(std::string_view key);
  static bool Exists(std::string_view key);

  template <typename... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return TextFormat::Format(Get(key), args...);
  }

  // onLocalize: called after the language changed. Listeners may add or remove listeners.
  static int AddLocalizeListener(std::function<void()> listener);
  static void RemoveLocalizeListener(int id);

  static void Reset();
};

}  // namespace platform
