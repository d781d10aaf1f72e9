#pragma once
// Rows of the toolkit's CSV text: comma-separated fields; a field in double quotes may
// hold commas, line breaks and "" for a quote; a literal backslash-n in any field is a
// line break. CRLF and LF both end rows; a leading UTF-8 byte-order mark is skipped;
// rows with no text at all are left out.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CsvReader {
 public:
  using Row = std::vector<std::string>;
  static std::vector<Row> Parse(std::string_view text);
};

}  // namespace platform
