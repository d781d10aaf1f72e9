#pragma once
// The base of every request record of the server library. Its members steer the pipeline and
// never travel in the "data" form field: a derived record lists only its own members in
// JsonFields(), and those are what "data" carries.
#include <optional>
#include <string>

#include "platform/http/HttpForm.h"
#include "server/library/Param.h"

namespace Vantor::Common::Requests {

class Request {
 public:
  virtual ~Request() = default;

  // The path appended to the web host, without a leading slash ("api/Legacy/Weapons/Set/Group").
  virtual const std::string& ActionPath() const = 0;
  virtual void SetActionPath(std::string path) = 0;

  // True: a postponed write, handed to the postponed-request hook and not awaited.
  bool IsPostpone = false;
  // Extra form fields, sent first and in this order.
  std::optional<platform::HttpForm> CustomValues;
  Param Params = Param::None;
  // Set by operations whose reply may be empty; the reply rules do not consult it.
  bool AllowEmptyResponse = false;
};

}  // namespace Vantor::Common::Requests
