// The bad-word filter: whole pieces between separators outside Chinese, substrings in Chinese,
// case never mattering, and nothing refused before the list has arrived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Localization.h"
#include "social/BadWordsHandler.h"
#include "support/CleanRun.h"

namespace {

// Checks the two parts of the filter: IsBadWords, which tests a text against the words given to
// SetWords in a way chosen by the current language, and ReadList, which takes the words out of an
// XML reply.
TEST(BadWordsHandlerTest, BeforeTheListArrivesEveryTextPasses) {
  EXPECT_FALSE(BadWordsHandler::IsBadWords("word"));
  BadWordsHandler::SetWords({"", "word"});
  EXPECT_TRUE(BadWordsHandler::IsBadWords("word"));
  EXPECT_FALSE(BadWordsHandler::IsBadWords("")) << "the empty word in the list matches nothing";
}

TEST(BadWordsHandlerTest, OutsideChineseOnlyAWholePieceBetweenSeparatorsMatches) {
  BadWordsHandler::SetWords({"Word", "Слово"});
  // Space, comma, colon, semicolon, brackets, question and exclamation marks split a text; hyphen,
  // apostrophe and slash don't, so word-x is one piece and differs from word.
  const struct {
    const char* text;
    bool bad;
  } cases[] = {
      {"word", true},        {"a WORD here", true}, {"word!", true},     {"(word)", true},
      {"why,word?", true},   {"x:word;y", true},    {"words", false},    {"word-x", false},
      {"word's", false},     {"word/x", false},     {"sword", false},    {"СЛОВО!", true},
      {"словом", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(BadWordsHandler::IsBadWords(c.text), c.bad) << c.text;
}

TEST(BadWordsHandlerTest, InChineseAWordAnywhereMatchesWhateverItsCase) {
  BadWordsHandler::SetWords({"Word", "坏"});
  platform::Localization::SetLanguage("Chinese");
  for (const char* text : {"swords", "xWORDx", "好坏"}) EXPECT_TRUE(BadWordsHandler::IsBadWords(text)) << text;
  // The space breaks the run of letters, and the filter doesn't join what is on its two sides.
  EXPECT_FALSE(BadWordsHandler::IsBadWords("wor d"));
}

TEST(BadWordsHandlerTest, TheListIsTheSettingsChildrenInOrderAndABadDocumentKeepsNothingNew) {
  std::vector<std::string> words;
  ASSERT_TRUE(BadWordsHandler::ReadList("<Settings><w>one</w><w>two</w></Settings>", words));
  EXPECT_EQ(words, (std::vector<std::string>{"one", "two"}));
  // The vector still holds one and two here, so the empty result shows that old words are not
  // kept.
  ASSERT_TRUE(BadWordsHandler::ReadList("<Other><w>one</w></Other>", words));
  EXPECT_TRUE(words.empty()) << "a reply without the element gives an empty list";
  EXPECT_FALSE(BadWordsHandler::ReadList("<Settings><w>one", words));
}

}  // namespace
