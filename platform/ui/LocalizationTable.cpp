/*
 * Stores texts by key, with one cell per language in the order of languages_. FromCsv and Merge
 * keep each row exactly as long as that list, which lets Find index a row without a range check.
 */
#include "platform/ui/LocalizationTable.h"

#include <algorithm>

#include "platform/ui/CsvReader.h"

namespace platform {

std::optional<LocalizationTable> LocalizationTable::FromCsv(std::string_view csv) {
  const auto rows = CsvReader::Parse(csv);
  if (rows.empty() || rows[0].size() < 2) return std::nullopt;
  LocalizationTable table;
  table.languages_.assign(rows[0].begin() + 1, rows[0].end());
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (row[0].empty()) continue;
    std::vector<std::string> texts(table.languages_.size());
    // Missing cells stay empty and cells beyond the header are dropped. For a repeated key the
    // last row wins.
    for (size_t column = 1; column < row.size() && column <= texts.size(); ++column) texts[column - 1] = row[column];
    table.texts_[row[0]] = std::move(texts);
  }
  return table;
}

void LocalizationTable::Merge(const LocalizationTable& other) {
  std::vector<size_t> columnOf;  // other's column -> our column
  for (const auto& language : other.languages_) {
    auto it = std::find(languages_.begin(), languages_.end(), language);
    // For an unknown language the distance equals the current size, the index it gets when
    // appended below. Merging Russian,German into English,Russian gives columns 1 and 2.
    columnOf.push_back(static_cast<size_t>(it - languages_.begin()));
    if (it == languages_.end()) languages_.push_back(language);
  }
  // Rows already held grow with empty cells for the new languages, even if the other table lacks
  // their keys.
  for (auto& [key, texts] : texts_) texts.resize(languages_.size());
  for (const auto& [key, texts] : other.texts_) {
    auto& ours = texts_[key];
    ours.resize(languages_.size());
    for (size_t column = 0; column < texts.size(); ++column) ours[columnOf[column]] = texts[column];
  }
}

int LocalizationTable::LanguageIndex(std::string_view language) const {
  auto it = std::find(languages_.begin(), languages_.end(), language);
  // An unknown language falls back to column 0.
  return it == languages_.end() ? 0 : static_cast<int>(it - languages_.begin());
}

std::optional<std::string> LocalizationTable::Find(std::string_view key, std::string_view language) const {
  auto it = texts_.find(std::string(key));
  if (it == texts_.end() || it->second.empty()) return std::nullopt;
  const std::string& text = it->second[LanguageIndex(language)];
  return text.empty() ? it->second[0] : text;
}

bool LocalizationTable::Contains(std::string_view key) const { return texts_.count(std::string(key)) > 0; }

}  // namespace platform
