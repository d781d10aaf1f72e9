// Every text key the client's code names has a row in the shipped localisation file, with a
// text in each of its languages: a key without one shows on screen as the key itself.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/ui/CsvReader.h"
#include "platform/ui/Localization.h"

namespace {

// Reads the bytes unchanged, without line end conversion. A file that can't be opened gives an
// empty string and no error, so callers must check what they got.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The quoted keys in the game's sources: four-digit keys and dotted "ui." keys, each with the
// first file that names it.
std::map<std::string, std::string> KeysNamedByTheCode() {
  const std::filesystem::path root(CLIENT_SOURCE_DIR);
  // The quotes belong to the match, so "0001" counts and a five-digit string doesn't. A dotted key
  // must end in a letter or digit, which leaves out prefixes such as "ui.shop." that code
  // completes at run time. The raw string needs its own delimiter because the pattern itself
  // contains a bracket followed by a quote.
  const std::regex key(R"re("([0-9]{4}|ui\.[a-z0-9_.]*[a-z0-9])")re");
  std::map<std::string, std::string> keys;
  for (const char* folder : {"core", "server", "rooms", "combat", "match", "ui", "bots", "builder", "shop", "rewards",
                             "tasks", "social", "ads", "scenes", "app"}) {
    // The directory iterator would throw on a folder that doesn't exist. Folders outside the list
    // are not scanned, so a new source folder has to be added to it.
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string text = ReadFile(entry.path());
      // The iterator points into text, which is why the file's content is kept in a named
      // variable. emplace leaves an existing entry alone, so the first file met stays as the key's
      // place.
      for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
        keys.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), root).string());
    }
  }
  return keys;
}

TEST(LocalizationKeysTest, EveryKeyTheCodeNamesHasATextInEveryLanguage) {
  const std::string csv = ReadFile(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "Localization.csv");
  const std::vector<platform::CsvReader::Row> rows = platform::CsvReader::Parse(csv);
  ASSERT_FALSE(rows.empty());
  const size_t columns = rows.front().size();
  ASSERT_GE(columns, 2u) << "a key column and at least one language";
  std::map<std::string, platform::CsvReader::Row> table;
  // Row 0 is the header. emplace refuses a second row with the same key and reports it through its
  // bool, while the first row stays in the table.
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_TRUE(table.emplace(rows[i].front(), rows[i]).second) << "key " << rows[i].front() << " has two rows";
  }

  const std::map<std::string, std::string> keys = KeysNamedByTheCode();
  // With no keys found, the checks below would pass without having tested anything.
  ASSERT_GT(keys.size(), 60u) << "the scan found the sources";
  std::vector<std::string> missing, untranslated;
  for (const auto& [key, file] : keys) {
    const auto row = table.find(key);
    if (row == table.end()) {
      missing.push_back(key + " (" + file + ")");
      continue;
    }
    // Column 0 holds the key. A row shorter than the header counts as untranslated too: under a
    // header of three cells, a row of two is reported for the third cell's language.
    for (size_t c = 1; c < columns; ++c)
      if (c >= row->second.size() || row->second[c].empty()) untranslated.push_back(key + " in " + rows.front()[c]);
  }
  std::string list;
  for (const std::string& entry : missing) list += "\n  " + entry;
  EXPECT_TRUE(missing.empty()) << missing.size() << " keys the code names have no row:" << list;
  list.clear();
  for (const std::string& entry : untranslated) list += "\n  " + entry;
  EXPECT_TRUE(untranslated.empty()) << "rows without a text:" << list;
}

TEST(LocalizationKeysTest, AMissingKeyReadsAsItselfAndIsLoggedOnce) {
  platform::Localization::Reset();
  // A table of one row makes the result independent of the shipped file.
  ASSERT_TRUE(platform::Localization::RegisterBuiltIn("KEY,English\n0001,One\n"));
  platform::LogCapture log;
  EXPECT_EQ(platform::Localization::Get("0001"), "One");
  EXPECT_EQ(platform::Localization::Get("9999"), "9999");
  EXPECT_EQ(platform::Localization::Get("9999"), "9999");
  EXPECT_EQ(log.Count("no text for key \"9999\""), 1u);
  EXPECT_EQ(log.Count("no text for key \"0001\""), 0u);
  platform::Localization::Reset();
}

}  // namespace
