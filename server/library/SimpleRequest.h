#pragma once
// A request that carries no member of its own: its "data" is "{}".
#include <string>
#include <tuple>
#include <utility>

#include "server/library/Request.h"

namespace Vantor::Common::Requests {

class SimpleRequest : public Request {
 public:
  explicit SimpleRequest(std::string path) : actionPath(std::move(path)) {}

  const std::string& ActionPath() const override { return actionPath; }
  void SetActionPath(std::string path) override { actionPath = std::move(path); }

  static constexpr auto JsonFields() { return std::tuple<>{}; }

 private:
  std::string actionPath;
};

}  // namespace Vantor::Common::Requests
