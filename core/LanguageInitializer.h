#pragma once
// Chooses the interface language once per run, first thing at start-up: the stored choice
// while the localisation table knows it, else the device's language (Ukrainian and
// Byelorussian read as Russian) when the table has it, else English. Maps the table's
// language to the number the game server expects. Main thread only.
#include <string_view>

#include "server/library/Language.h"

class LanguageInitializer {
 public:
  LanguageInitializer() = delete;

  // Protected local setting: the chosen language's name as the table names it.
  static constexpr const char* LanguagePrefsKey = "Language";
  static constexpr std::string_view DefaultLanguage = "English";
  static constexpr std::string_view RussianTableName = "Русский";

  static void Initialize();
  // English for a table language the server does not number.
  static Vantor::Enums::Language GetMyLanguage();
};
