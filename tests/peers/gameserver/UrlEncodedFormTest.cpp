#include <gtest/gtest.h>

#include "peers/gameserver/UrlEncodedForm.h"

namespace peers {
namespace {

TEST(UrlEncodedFormTest, ParsesFieldsInOrder) {
  struct Case {
    const char* text;
    FormFields expected;
  };
  const Case cases[] = {
      {"", {}},
      {"b=2&a=1&b=3", {{"b", "2"}, {"a", "1"}, {"b", "3"}}},
      {"k=a+b%20c%2Bd%26e%3D", {{"k", "a b c+d&e="}}},
      {"name=%D0%AF%e2%9c%93", {{"name", "\xD0\xAF\xE2\x9C\x93"}}},
      {"empty=&flag&=v", {{"empty", ""}, {"flag", ""}, {"", "v"}}},
      {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
      {"bad=%zz%4&tail=%", {{"bad", "%zz%4"}, {"tail", "%"}}},
      {"nul=a%00b", {{"nul", std::string("a\0b", 3)}}},
      {"eq=a=b", {{"eq", "a=b"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseUrlEncoded(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace peers
