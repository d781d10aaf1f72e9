#pragma once
// The sink of the server library's log lines; the client passes its own to DAL::Settings::Init.
#include <string>

namespace Vantor::InnerLog {

class IInnerLogger {
 public:
  virtual ~IInnerLogger() = default;
  virtual void Error(const std::string& text) = 0;
  virtual void Information(const std::string& text) = 0;
};

}  // namespace Vantor::InnerLog
