/*
 * Appends JSON tokens to one string, with BeforeValue placing the commas for values and keys
 * alike. A single flag is enough at any nesting depth: opening a container or writing a key clears
 * it, and finishing a value or container sets it. Strings and keys share AppendEscaped, which
 * checks the UTF-8 one sequence at a time.
 */
#include "platform/data/JsonWriter.h"


#include <fmt/format.h>

#include "platform/data/NumberText.h"

namespace platform {
namespace {

// Length of the valid UTF-8 sequence at the start of text, 0 when it is not valid.
size_t Utf8SequenceLength(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(0);
  // Leads 0xc0 and 0xc1 are left out because they could only begin overlong forms, and those above
  // 0xf4 because they lie past U+10FFFF.
  size_t length = lead < 0x80 ? 1 : lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                                  : lead >= 0xf0 && lead <= 0xf4                                    ? 4
                                                                                                    : 0;
  if (length == 0 || length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (lead == 0xe0 && byte(1) < 0xa0) return 0;
  if (lead == 0xed && byte(1) > 0x9f) return 0;
  if (lead == 0xf0 && byte(1) < 0x90) return 0;
  if (lead == 0xf4 && byte(1) > 0x8f) return 0;
  return length;
}

void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    char c = text.front();
    size_t length = Utf8SequenceLength(text);
    if (length == 0) {
      out += "\xef\xbf\xbd";
      // Only one byte is skipped, so a valid character right after a bad byte survives. A sequence
      // cut off after two of its three bytes gives two replacement characters.
      text.remove_prefix(1);
      continue;
    }
    std::string_view sequence = text.substr(0, length);
    text.remove_prefix(length);
    switch (c) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      default: break;
    }
    // The cast matters where char is signed: lead bytes of multi-byte sequences would otherwise be
    // negative and pass for control characters.
    if (static_cast<uint8_t>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else if (sequence == "\xc2\x85" || sequence == "\xe2\x80\xa8" || sequence == "\xe2\x80\xa9") {
      // Line separators that JavaScript readers choke on.
      out += sequence == "\xc2\x85" ? "\\u0085" : sequence == "\xe2\x80\xa8" ? "\\u2028" : "\\u2029";
    } else {
      out += sequence;
    }
  }
  out += '"';
}

}  // namespace

void JsonWriter::BeforeValue() {
  if (needComma_) out_ += ',';
  needComma_ = true;
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  fmt::format_to(std::back_inserter(out_), "{}", value);
}

void JsonWriter::UInt(uint64_t value) {
  BeforeValue();
  fmt::format_to(std::back_inserter(out_), "{}", value);
}

void JsonWriter::WriteReal(std::string text) {
  char last = text.back();
  // String places its own comma, so this branch must return before BeforeValue runs.
  if (last == 'N' || last == 'y') {  // NaN, Infinity, -Infinity
    String(text);
    return;
  }
  BeforeValue();
  // "3" becomes "3.0" so that it reads back as a real number; "0.5" and "1E+20" already show that
  // and stay as they are.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  out_ += text;
}

void JsonWriter::Float(float value) { WriteReal(NumberText::Format(value)); }
void JsonWriter::Double(double value) { WriteReal(NumberText::Format(value)); }

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendEscaped(out_, value);
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  needComma_ = false;
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendEscaped(out_, name);
  out_ += ':';
  // The comma went before the name; clearing the flag keeps another from following the colon.
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  // The closed object is itself a value of its parent, so whatever follows needs a comma, even if
  // the object was empty.
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  needComma_ = true;
}

}  // namespace platform
