/*
 * Splits CSV text into rows in one pass over the characters. A flag tells whether the pass is
 * inside quotes, where commas and line breaks are data; outside, they close the field or the row
 * through two lambdas that share the field and row being built.
 */
#include "platform/ui/CsvReader.h"

namespace platform {
namespace {

void ReplaceEscapedNewlines(std::string& field) {
  // The search resumes after the inserted line break, so replaced text is not scanned again.
  for (size_t at = field.find("\\n"); at != std::string::npos; at = field.find("\\n", at + 1)) field.replace(at, 2, "\n");
}

bool IsBlank(const CsvReader::Row& row) { return row.size() == 1 && row[0].empty(); }

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;      // inside a quoted stretch
  bool wasQuoted = false;   // the field had a quoted stretch: keep it even when empty
  auto endField = [&] {
    ReplaceEscapedNewlines(field);
    row.push_back(std::move(field));
    field.clear();
    wasQuoted = false;
  };
  auto endRow = [&] {
    endField();
    if (!IsBlank(row)) rows.push_back(std::move(row));
    row.clear();
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        // CRLF inside a quoted field reads as a single line break.
      } else {
        field += c;
      }
      continue;
    }
    // A quote opens a quoted stretch only at the start of a field; in a"b it is an ordinary
    // character.
    if (c == '"' && field.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == ',') {
      endField();
    } else if (c == '\n') {
      endRow();
    } else if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      endRow();
    } else {
      field += c;
    }
  }
  // Ends a last row that has no line break; after a final line break nothing is pending.
  if (!field.empty() || wasQuoted || !row.empty()) endRow();
  return rows;
}

}  // namespace platform
