/*
 * Checks the bracket markup of labels from two sides: the plain text left when tags are stripped,
 * and the runs of equally styled text that a parse gives. Colour tags nest and [-] goes back by
 * one, while style tags open and close by name. A bracket that forms no valid tag stays in the
 * text either way.
 */
#include <gtest/gtest.h>

#include "platform/ui/LabelMarkup.h"

using namespace platform;

namespace {

TEST(LabelMarkup, StripLeavesTheVisibleText) {
  // In "[[FF0000]x]" the first bracket opens no tag and is kept, but the tag right behind it is
  // still found, which leaves "[x]". Colours take six or eight hex digits, and two digits alone
  // are an alpha.
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"[FF0000]red[-] white", "red white"},
      {"[ff0000aa]alpha[-]", "alpha"},
      {"[b]bold[/b] [i]it[/i][u]u[/u][s]s[/s]", "bold itus"},
      {"[sub]1[/sub][sup]2[/sup][c]c[/c]", "12c"},
      {"[url=http://x]link[/url]", "link"},
      {"[80]half", "half"},
      {"[00FF00][0000FF]nested[-][-][-]", "nested"},
      // Not markup: kept as written.
      {"[GG0000]x", "[GG0000]x"},
      {"[FF000]x", "[FF000]x"},
      {"[12345678", "[12345678"},
      {"a[]b", "a[]b"},
      {"[x]", "[x]"},
      {"[[FF0000]x]", "[x]"},
      {"5 [10%]", "5 [10%]"},
      {"", ""},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(LabelMarkup::Strip(text), plain) << text;
}

TEST(LabelMarkup, ParseGivesColouredStyledRuns) {
  const glm::vec4 white(1.0f), red(1, 0, 0, 1), green(0, 1, 0, 1);
  const auto runs = LabelMarkup::Parse("a[FF0000]b[00FF00]c[-]d[-]e[-]f");
  // The last "[-]" finds only the base colour left: "e" and "f" share one run.
  ASSERT_EQ(runs.size(), 5u);
  const std::pair<const char*, glm::vec4> expected[] = {{"a", white}, {"b", red}, {"c", green}, {"d", red}, {"ef", white}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].first);
    EXPECT_EQ(runs[i].color, expected[i].second) << i;
  }
}

TEST(LabelMarkup, ParseAlphaStyleAndMerging) {
  auto runs = LabelMarkup::Parse("[FF000080]x[-][b]bold[/b][i][/i]tail[GG]", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  ASSERT_EQ(runs.size(), 3u);
  // Hex 80 is 128 of 255.
  EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(runs[1].text, "bold");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[1].color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)) << "back to the base colour";
  EXPECT_EQ(runs[2].text, "tail[GG]") << "an empty styled stretch leaves no run; bad markup is text";
  EXPECT_FALSE(runs[2].bold);

  runs = LabelMarkup::Parse("[00FF00]a[80]b");
  ASSERT_EQ(runs.size(), 2u);
  // The two-digit tag changes the alpha alone; the green comes from the tag before it.
  EXPECT_NEAR(runs[1].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(runs[1].color.g, 1.0f);

  runs = LabelMarkup::Parse("[FF000080][00FF00]six keeps alpha");
  // No text stands between the two tags, so the first colour leaves no run, but its alpha passes
  // on to the six-digit colour.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(LabelMarkup::Parse("[b][/b]").empty());
}

}  // namespace
