#pragma once
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The outcome of decoding outside data: a value, or the text saying why there is none.
// Decoders report failures this way instead of throwing.
template <typename T>
class DataResult {
 public:
  static DataResult Success(T value) {
    DataResult result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static DataResult Failure(std::string error) {
    DataResult result;
    result.error_ = error.empty() ? std::string("unknown error") : std::move(error);
    return result;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Only valid when Ok().
  const T& Value() const& { return *value_; }
  T& Value() & { return *value_; }
  T&& Value() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }

  T ValueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
  // Empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  DataResult() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace platform
