#pragma once
// Whole numbers in English words: 45 gives "fourty five", -7 "minus seven". A part that is
// a round number keeps its trailing blank ("twenty ", "three hundred ").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Number {
 public:
  Number() = delete;

  static constexpr std::array<std::string_view, 20> first = {
      "zero",    "one",     "two",       "three",    "four",     "five",    "six",
      "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
      "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
  static constexpr std::array<std::string_view, 8> tens = {"twenty", "thirty",  "fourty", "fifty",
                                                           "sixty",  "seventy", "eighty", "ninety"};

  // The smallest 32-bit value has no 32-bit negation; it is worded from 64 bits like any other.
  static std::string ToSentence(int32_t number);

 private:
  static std::string Words(int64_t n);
};
