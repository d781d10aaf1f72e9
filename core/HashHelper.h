#pragma once
// MD5 text functions, and the built-in game data as the start-up hash check reads it.
#include <string>
#include <string_view>

class HashHelper {
 public:
  HashHelper() = delete;

  // 32 lower-case hexadecimal digits of the MD5 digest of the text's UTF-8 bytes.
  static std::string GetMd5Hash(std::string_view input);
  // The text's hash equals `hash`, ignoring case.
  static bool VerifyMd5Hash(std::string_view input, std::string_view hash);

  // The text of the built-in game-data resource; empty when the build has none. Our
  // resources are kept as plain text, so there is nothing to decipher.
  static std::string BuiltInGameDataText();
};
