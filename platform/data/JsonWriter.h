#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Writes compact JSON text. Separators are placed by the writer; callers pair Begin/End and
// write a Key before each object member. Floats are written in their shortest round-trip
// form with ".0" on whole values; NaN and infinities, which JSON lacks, as the strings
// "NaN", "Infinity", "-Infinity". Invalid UTF-8 in strings is replaced by U+FFFD, so the
// output always parses.
class JsonWriter {
 public:
  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view value);
  void BeginObject();
  void Key(std::string_view name);
  void EndObject();
  void BeginArray();
  void EndArray();

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void WriteReal(std::string text);
  std::string out_;
  bool needComma_ = false;
};

}  // namespace platform
