#pragma once
// Text clean-up for player names and chat texts before they are shown or sent.
#include <string>
#include <string_view>

class StringExtender {
 public:
  // The text with every square-bracket tag removed: "[", one or more characters other than
  // "]", then "]" ("[FFFFFFFF]", "[-]"). An empty pair "[]" is not a tag and stays.
  static std::string CleanBBCode(std::string_view text);
  // The UTF-8 text with its capitals made small: ASCII, Latin-1 and Cyrillic letters (the
  // scripts of the game's languages that have a case); other characters are kept as they are.
  static std::string ToLowerCase(std::string_view text);
  // The UTF-8 text's first `characters` characters (never half a character).
  static std::string CutToCharacters(std::string_view text, size_t characters);
};
