/*
 * Tests how texts get from CSV bytes to the screen: the reader splits them into rows, the
 * localization table looks up a key in the column of the current language, and the formatter fills
 * in numbered arguments. The table loads on the first lookup and keeps what it has until its
 * loaded flag is cleared. When loading gives nothing usable, the registered built-in texts answer
 * instead. The table is shared static state, so the tests that use it reset it on both sides.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/ui/CsvReader.h"
#include "platform/ui/Localization.h"

using namespace platform;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The resets also matter for lifetime: load functions and listeners here capture locals of a test
// by reference, so none may be called once that test has returned. The reader and formatter tests
// need no such state and use plain TEST.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Reset(); }
  void TearDown() override { Localization::Reset(); }
};

TEST(CsvReader, QuotesCommasNewlinesAndEscapes) {
  // The input mixes both line endings, a byte order mark, doubled quotes, a blank line, a line
  // break inside quotes and a backslash followed by n.
  const auto rows = CsvReader::Parse(
      "\xEF\xBB\xBFKEY,English,Russian\r\n"
      "a,\"one, two\",\"\"\"q\"\"\"\n"
      "\n"
      "b,\"line1\nline2\",x\\ny\r\n"
      "c,,\"\"\n"
      "d,tail");
  // The blank line gives no row and the quoted line break ends none, so the header and a to d make
  // five. The byte order mark must be gone too, or the first cell would not equal "KEY".
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], (CsvReader::Row{"KEY", "English", "Russian"}));
  EXPECT_EQ(rows[1], (CsvReader::Row{"a", "one, two", "\"q\""}));
  EXPECT_EQ(rows[2], (CsvReader::Row{"b", "line1\nline2", "x\ny"}));
  EXPECT_EQ(rows[3], (CsvReader::Row{"c", "", ""}));
  // The last row needs no line end, and a short row is not padded to the width of the header.
  EXPECT_EQ(rows[4], (CsvReader::Row{"d", "tail"}));
  // An unclosed quote takes in the rest of the input, line break included.
  EXPECT_EQ(CsvReader::Parse("a,\"unterminated\nrest").back(), (CsvReader::Row{"a", "unterminated\nrest"}));
  EXPECT_TRUE(CsvReader::Parse("").empty());
}

TEST_F(LocalizationTest, LoadsLazilyFromTheFunctionAndSwitchesLanguage) {
  int loads = 0;
  Localization::SetLoadFunction([&loads]() -> std::optional<std::vector<uint8_t>> {
    ++loads;
    return Bytes("KEY,English,Russian\n0188,Error,Ошибка\nhello,\"Hi, {0}\",\n");
  });
  // Asking for the flag must not load by itself; the lookup of "0188" below does.
  EXPECT_FALSE(Localization::IsLoaded());
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Localization::Get("0188"), "Error");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Localization::Language(), "English") << "no language set: the first column";
  EXPECT_EQ(Localization::KnownLanguages(), (std::vector<std::string>{"English", "Russian"}));

  int notified = 0;
  const int id = Localization::AddLocalizeListener([&notified] { ++notified; });
  Localization::SetLanguage("Russian");
  Localization::SetLanguage("Russian");
  EXPECT_EQ(notified, 1) << "only a change notifies";
  EXPECT_EQ(Localization::Get("0188"), "Ошибка");
  EXPECT_EQ(Localization::Get("hello"), "Hi, {0}") << "an empty cell reads the first language";
  EXPECT_EQ(Localization::Format("hello", "Bob"), "Hi, Bob");

  Localization::SetLanguage("Klingon");
  EXPECT_EQ(Localization::Get("0188"), "Error") << "an unknown language reads the first column";
  Localization::RemoveLocalizeListener(id);
  // A listener removed by an earlier one in the same notification is not called.
  int second = 0;
  int secondId = 0;
  // The id is captured by reference because the second listener is added after this one and has no
  // id yet.
  Localization::AddLocalizeListener([&secondId] { Localization::RemoveLocalizeListener(secondId); });
  secondId = Localization::AddLocalizeListener([&second] { ++second; });
  Localization::SetLanguage("English");
  // The changes to Russian and to Klingon made the two; the listener was removed before English
  // was set.
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(second, 0);

  // A missing key comes back as its own text, so a caller that must tell the difference has to ask
  // Exists.
  EXPECT_EQ(Localization::Get("missing.key"), "missing.key");
  EXPECT_FALSE(Localization::Exists("missing.key"));
  EXPECT_TRUE(Localization::Exists("hello"));
  EXPECT_EQ(loads, 1);
}

TEST_F(LocalizationTest, ClearingTheLoadedFlagReloadsWithTheCurrentFunction) {
  Localization::SetLoadFunction([] { return std::optional(Bytes("KEY,English\nk,old\n")); });
  EXPECT_EQ(Localization::Get("k"), "old");
  Localization::SetLoadFunction([] { return std::optional(Bytes("KEY,English\nk,new\n")); });
  EXPECT_EQ(Localization::Get("k"), "old") << "a new function alone does not reload";
  Localization::SetLoaded(false);
  EXPECT_EQ(Localization::Get("k"), "new");
  EXPECT_TRUE(Localization::IsLoaded());
}

TEST_F(LocalizationTest, FallsBackToBuiltInTexts) {
  LogCapture log;
  ASSERT_TRUE(Localization::RegisterBuiltIn("KEY,English,Russian\nk,built-in,встроенный\n"));
  // The second table adds to the first: a German column for "k" and a new key. The one below is
  // refused, since a header needs a language column besides the key.
  ASSERT_TRUE(Localization::RegisterBuiltIn("KEY,German\nk,eingebaut\nextra,mehr\n"));
  EXPECT_FALSE(Localization::RegisterBuiltIn("just one column"));
  EXPECT_EQ(Localization::Get("k"), "built-in");
  EXPECT_EQ(Localization::KnownLanguages(), (std::vector<std::string>{"English", "Russian", "German"}));
  Localization::SetLanguage("German");
  EXPECT_EQ(Localization::Get("k"), "eingebaut");
  EXPECT_EQ(Localization::Get("extra"), "mehr");

  Localization::SetLoadFunction([] { return std::optional(Bytes("KEY,German\nk,geladen\n")); });
  Localization::SetLoaded(false);
  EXPECT_EQ(Localization::Get("k"), "geladen");
  // The replacement is whole, not key by key: "extra" stood in the built-in texts alone and is
  // gone while the file is loaded.
  EXPECT_FALSE(Localization::Exists("extra")) << "a loaded file replaces the built-in texts";

  Localization::SetLoadFunction(nullptr);
  EXPECT_FALSE(Localization::HasLoadFunction());
  Localization::SetLoaded(false);
  EXPECT_EQ(Localization::Get("k"), "eingebaut");

  Localization::SetLoadFunction([] { return std::optional<std::vector<uint8_t>>(); });
  Localization::SetLoaded(false);
  EXPECT_EQ(Localization::Get("k"), "eingebaut") << "a failed load uses the built-in texts";
  // A single column is no header row, so this content counts as a failed load although the
  // function did return bytes.
  Localization::SetLoadFunction([] { return std::optional(Bytes("garbage")); });
  Localization::SetLoaded(false);
  EXPECT_EQ(Localization::Get("k"), "eingebaut");
  EXPECT_TRUE(log.Contains("no header row"));
}

TEST(TextFormat, PositionalPlaceholders) {
  struct Case {
    const char* pattern;
    std::string expected;
  };
  // Each pattern gets the same nine arguments, 0 to 8, so {9} is the first index without one and
  // stays as written. A width pads on the left when positive and on the right when negative: "Tip"
  // in 5 gives two spaces before or after it. Doubled braces stand for one literal brace, and an
  // unknown format such as Q9 falls back to the plain value.
  const Case cases[] = {
      {"{0} {1}: {2}", "Tip 3: go"},
      {"{1}{0}", "3Tip"},
      {"{{0}} {0}", "{0} Tip"},
      {"[{3:00}]", "[07]"},
      {"{3:000}", "007"},
      {"{4:00}", "-05"},
      {"{3:D4}", "0007"},
      {"{5:F2}", "2.50"},
      {"{5:0.0}", "2.5"},
      {"{5:#.##}", "2.5"},
      {"{6:N0}", "1,234,568"},
      {"{6:#,##0.0}", "1,234,567.9"},
      {"{5}", "2.5"},
      {"{7}", "0.1"},
      {"{8}", "True"},
      {"[{0,5}|{0,-5}]", "[  Tip|Tip  ]"},
      {"{3:Q9}", "7"},
      {"{9}", "{9}"},
      {"{x}", "{x}"},
      {"open {", "open {"},
      {"close }", "close }"},
  };
  LogCapture log;
  for (const auto& c : cases)
    EXPECT_EQ(TextFormat::Format(c.pattern, "Tip", 3, "go", 7, -5, 2.5, 1234567.89, 0.1f, true), c.expected) << c.pattern;
  EXPECT_TRUE(log.Contains("has no argument"));
}

}  // namespace
