#pragma once
#include <string>
#include <string_view>

namespace platform {

// What went wrong while reading a typed value and where: the reader that fails sets the
// message, and each level it unwinds through prepends its member name or index.
class JsonReadError {
 public:
  // Both return false so that a reader can `return error.Fail(...)`.
  bool Fail(std::string message);
  bool InMember(std::string_view name);
  bool InElement(size_t index);

  // "products[2].pX: expected a number"
  std::string Text() const { return path_.empty() ? message_ : path_ + ": " + message_; }

 private:
  std::string message_;
  std::string path_;
};

}  // namespace platform
