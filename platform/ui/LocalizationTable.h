#pragma once
// The parsed texts of one or more localisation CSVs: languages in column order and each
// key's texts by column.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class LocalizationTable {
 public:
  // Nothing when the text has no header row with at least one language.
  static std::optional<LocalizationTable> FromCsv(std::string_view csv);

  // Adds the other table's languages and keys; its texts win over texts already here.
  void Merge(const LocalizationTable& other);

  const std::vector<std::string>& Languages() const { return languages_; }
  // The text in that language (the first language's when that cell is empty); nothing
  // for an unknown key. An unknown language reads the first column.
  std::optional<std::string> Find(std::string_view key, std::string_view language) const;
  bool Contains(std::string_view key) const;
  size_t KeyCount() const { return texts_.size(); }

 private:
  int LanguageIndex(std::string_view language) const;

  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::vector<std::string>> texts_;
};

}  // namespace platform
