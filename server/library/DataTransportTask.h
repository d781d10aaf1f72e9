#pragma once
// One HTTP form request of the server library, fixed at construction: the form fields in the
// order they are sent (custom fields, then "data", "token", "userId") and the full URL (web
// host plus action path). It crosses from the library to the client's transport, and the
// failed-request store keeps it on the device.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DAL::Transport {

class DataTransportTask {
 public:
  // Field names are unique; a repeated name keeps its first place and its last value.
  using ParameterList = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view TokenField = "token";
  static constexpr std::string_view UserIdField = "userId";

  DataTransportTask() = default;
  DataTransportTask(ParameterList parameters, std::string address);

  const ParameterList& Parameters() const { return parameters; }
  const std::string& Address() const { return address; }

  std::optional<std::string> Find(std::string_view name) const;
  // A copy without the field `name` (unchanged when absent).
  DataTransportTask Without(std::string_view name) const;
  // A copy with "token" set to `token`, in its place of the field order: before "userId" when
  // that is present, else last.
  DataTransportTask WithToken(std::string token) const;

  bool operator==(const DataTransportTask&) const = default;

 private:
  ParameterList parameters;
  std::string address;
};

}  // namespace DAL::Transport
